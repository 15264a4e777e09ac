-- The chemical components: the search window's drop-down list (ordered by
-- sortComponent) and the sort keys that put a typed system into the order in
-- which Sorted_Chemical_System stores it.
--
--   SortKey1    1 element, 2 oxide, 3 halide or other salt
--   SortKey3_1  element: alphabetical rank of its symbol;
--               compound: place of its cation in the series below
--   SortKey3_2  compound: its anion (0 oxide, 1 F, 2 Cl, 3 Br, 4 I,
--               5 carbonate, 6 nitrate, 7 sulphate)
--   SortKey3_3  compound: mean charge of its cation in tenths, so that the
--               oxides of one metal follow its oxidation (FeO, Fe3O4, Fe2O3)
--
-- Component_ID: an element's atomic number; oxides from 101, salts from 201.

CREATE TEMP TABLE Element (Component_ID INTEGER, Symbol TEXT);
INSERT INTO Element (Component_ID, Symbol) VALUES
  ( 1, 'H' ), ( 3, 'Li'), ( 4, 'Be'), ( 5, 'B' ), ( 6, 'C' ), ( 7, 'N' ), ( 8, 'O' ), ( 9, 'F' ),
  (11, 'Na'), (12, 'Mg'), (13, 'Al'), (14, 'Si'), (15, 'P' ), (16, 'S' ), (17, 'Cl'), (19, 'K' ),
  (20, 'Ca'), (21, 'Sc'), (22, 'Ti'), (23, 'V' ), (24, 'Cr'), (25, 'Mn'), (26, 'Fe'), (27, 'Co'),
  (28, 'Ni'), (29, 'Cu'), (30, 'Zn'), (31, 'Ga'), (32, 'Ge'), (33, 'As'), (34, 'Se'), (35, 'Br'),
  (37, 'Rb'), (38, 'Sr'), (39, 'Y' ), (40, 'Zr'), (41, 'Nb'), (42, 'Mo'), (44, 'Ru'), (45, 'Rh'),
  (46, 'Pd'), (47, 'Ag'), (48, 'Cd'), (49, 'In'), (50, 'Sn'), (51, 'Sb'), (52, 'Te'), (53, 'I' ),
  (55, 'Cs'), (56, 'Ba'), (57, 'La'), (58, 'Ce'), (59, 'Pr'), (60, 'Nd'), (62, 'Sm'), (63, 'Eu'),
  (64, 'Gd'), (65, 'Tb'), (66, 'Dy'), (67, 'Ho'), (68, 'Er'), (69, 'Tm'), (70, 'Yb'), (71, 'Lu'),
  (72, 'Hf'), (73, 'Ta'), (74, 'W' ), (75, 'Re'), (76, 'Os'), (77, 'Ir'), (78, 'Pt'), (79, 'Au'),
  (80, 'Hg'), (81, 'Tl'), (82, 'Pb'), (83, 'Bi'), (90, 'Th'), (92, 'U' );

-- The series order of the cations of oxides and salts.
CREATE TEMP TABLE CationSeries (Cation TEXT, Place INTEGER);
INSERT INTO CationSeries (Cation, Place) VALUES
  -- alkali metals
  ('Li',  1), ('Na',  2), ('K',   3), ('Rb',  4), ('Cs',  5),
  -- alkaline earths
  ('Be', 11), ('Mg', 12), ('Ca', 13), ('Sr', 14), ('Ba', 15),
  -- scandium, yttrium, lanthanum and the lanthanides, the actinides
  ('Sc', 21), ('Y',  22), ('La', 23), ('Ce', 24), ('Pr', 25), ('Nd', 26), ('Sm', 27), ('Eu', 28),
  ('Gd', 29), ('Dy', 30), ('Er', 31), ('Yb', 32), ('Lu', 33), ('Th', 34), ('U',  35),
  -- transition metals by group, 4 to 12
  ('Ti', 41), ('Zr', 42), ('Hf', 43), ('V',  44), ('Nb', 45), ('Ta', 46), ('Cr', 47), ('Mo', 48),
  ('W',  49), ('Mn', 50), ('Fe', 51), ('Co', 52), ('Ni', 53), ('Cu', 54), ('Ag', 55), ('Zn', 56),
  ('Cd', 57),
  -- main groups 13 to 15
  ('B',  61), ('Al', 62), ('Ga', 63), ('In', 64), ('Si', 65), ('Ge', 66), ('Sn', 67), ('Pb', 68),
  ('P',  69), ('Sb', 70), ('Bi', 71);

CREATE TEMP TABLE Compound (Component_ID INTEGER, Component TEXT, Cation TEXT, Anion INTEGER, Charge INTEGER);
INSERT INTO Compound (Component_ID, Component, Cation, Anion, Charge) VALUES
  -- oxides
  (101, 'Li2O',   'Li', 0, 10), (102, 'Na2O',   'Na', 0, 10), (103, 'K2O',    'K',  0, 10),
  (104, 'Rb2O',   'Rb', 0, 10), (105, 'Cs2O',   'Cs', 0, 10), (106, 'BeO',    'Be', 0, 20),
  (107, 'MgO',    'Mg', 0, 20), (108, 'CaO',    'Ca', 0, 20), (109, 'SrO',    'Sr', 0, 20),
  (110, 'BaO',    'Ba', 0, 20), (111, 'Sc2O3',  'Sc', 0, 30), (112, 'Y2O3',   'Y',  0, 30),
  (113, 'La2O3',  'La', 0, 30), (114, 'CeO2',   'Ce', 0, 40), (115, 'Nd2O3',  'Nd', 0, 30),
  (116, 'Sm2O3',  'Sm', 0, 30), (117, 'Gd2O3',  'Gd', 0, 30), (118, 'Dy2O3',  'Dy', 0, 30),
  (119, 'Er2O3',  'Er', 0, 30), (120, 'Yb2O3',  'Yb', 0, 30), (121, 'ThO2',   'Th', 0, 40),
  (122, 'UO2',    'U',  0, 40), (123, 'TiO2',   'Ti', 0, 40), (124, 'ZrO2',   'Zr', 0, 40),
  (125, 'HfO2',   'Hf', 0, 40), (126, 'V2O5',   'V',  0, 50), (127, 'Nb2O5',  'Nb', 0, 50),
  (128, 'Ta2O5',  'Ta', 0, 50), (129, 'Cr2O3',  'Cr', 0, 30), (130, 'MoO3',   'Mo', 0, 60),
  (131, 'WO3',    'W',  0, 60), (132, 'MnO',    'Mn', 0, 20), (133, 'Mn3O4',  'Mn', 0, 27),
  (134, 'Mn2O3',  'Mn', 0, 30), (135, 'MnO2',   'Mn', 0, 40), (136, 'FeO',    'Fe', 0, 20),
  (137, 'Fe3O4',  'Fe', 0, 27), (138, 'Fe2O3',  'Fe', 0, 30), (139, 'CoO',    'Co', 0, 20),
  (140, 'Co3O4',  'Co', 0, 27), (141, 'NiO',    'Ni', 0, 20), (142, 'Cu2O',   'Cu', 0, 10),
  (143, 'CuO',    'Cu', 0, 20), (144, 'Ag2O',   'Ag', 0, 10), (145, 'ZnO',    'Zn', 0, 20),
  (146, 'CdO',    'Cd', 0, 20), (147, 'B2O3',   'B',  0, 30), (148, 'Al2O3',  'Al', 0, 30),
  (149, 'Ga2O3',  'Ga', 0, 30), (150, 'In2O3',  'In', 0, 30), (151, 'SiO2',   'Si', 0, 40),
  (152, 'GeO2',   'Ge', 0, 40), (153, 'SnO',    'Sn', 0, 20), (154, 'SnO2',   'Sn', 0, 40),
  (155, 'PbO',    'Pb', 0, 20), (156, 'P2O5',   'P',  0, 50), (157, 'Sb2O3',  'Sb', 0, 30),
  (158, 'Bi2O3',  'Bi', 0, 30),
  -- halides
  (201, 'LiF',    'Li', 1, 10), (202, 'NaF',    'Na', 1, 10), (203, 'KF',     'K',  1, 10),
  (204, 'MgF2',   'Mg', 1, 20), (205, 'CaF2',   'Ca', 1, 20), (206, 'SrF2',   'Sr', 1, 20),
  (207, 'BaF2',   'Ba', 1, 20), (208, 'LaF3',   'La', 1, 30), (209, 'AlF3',   'Al', 1, 30),
  (210, 'LiCl',   'Li', 2, 10), (211, 'NaCl',   'Na', 2, 10), (212, 'KCl',    'K',  2, 10),
  (213, 'RbCl',   'Rb', 2, 10), (214, 'CsCl',   'Cs', 2, 10), (215, 'MgCl2',  'Mg', 2, 20),
  (216, 'CaCl2',  'Ca', 2, 20), (217, 'SrCl2',  'Sr', 2, 20), (218, 'BaCl2',  'Ba', 2, 20),
  (219, 'FeCl2',  'Fe', 2, 20), (220, 'CuCl',   'Cu', 2, 10), (221, 'AgCl',   'Ag', 2, 10),
  (222, 'ZnCl2',  'Zn', 2, 20), (223, 'CdCl2',  'Cd', 2, 20), (224, 'AlCl3',  'Al', 2, 30),
  (225, 'PbCl2',  'Pb', 2, 20), (226, 'LiBr',   'Li', 3, 10), (227, 'NaBr',   'Na', 3, 10),
  (228, 'KBr',    'K',  3, 10), (229, 'AgBr',   'Ag', 3, 10), (230, 'LiI',    'Li', 4, 10),
  (231, 'NaI',    'Na', 4, 10), (232, 'KI',     'K',  4, 10), (233, 'CsI',    'Cs', 4, 10),
  -- other salts
  (241, 'Li2CO3', 'Li', 5, 10), (242, 'Na2CO3', 'Na', 5, 10), (243, 'K2CO3',  'K',  5, 10),
  (244, 'CaCO3',  'Ca', 5, 20), (245, 'LiNO3',  'Li', 6, 10), (246, 'NaNO3',  'Na', 6, 10),
  (247, 'KNO3',   'K',  6, 10), (248, 'Li2SO4', 'Li', 7, 10), (249, 'Na2SO4', 'Na', 7, 10),
  (250, 'K2SO4',  'K',  7, 10), (251, 'CaSO4',  'Ca', 7, 20);

INSERT INTO ChemComponent_Lookup
      (Component_ID, Component, sortComponent, SortKey1, SortKey3_1,                             SortKey3_2, SortKey3_3)
SELECT Component_ID, Symbol,    Symbol,        1,        row_number() OVER (ORDER BY Symbol),    0,          0
  FROM Element
UNION ALL
SELECT Component_ID, Component, Component,     CASE WHEN Anion = 0 THEN 2 ELSE 3 END,
                                                         Place,                                  Anion,      Charge
  FROM Compound LEFT JOIN CationSeries USING (Cation);

-- The anion-forming elements have a second order of their own: after every
-- metal, in the sequence in which formulas name them (B, Si, C, P, N, H, Te,
-- Se, S, I, Br, Cl, O, F), as carbide, nitride, oxide ... systems are written.
-- A system holding one of them therefore has two canonical forms.
INSERT INTO Specific_ChemComponent_Lookup
      (Component_ID, Component, sortComponent, SortKey1, SortKey3_1, SortKey3_2, SortKey3_3) VALUES
  ( 5, 'B',  'B',  1, 901, 0, 0),
  (14, 'Si', 'Si', 1, 902, 0, 0),
  ( 6, 'C',  'C',  1, 903, 0, 0),
  (15, 'P',  'P',  1, 904, 0, 0),
  ( 7, 'N',  'N',  1, 905, 0, 0),
  ( 1, 'H',  'H',  1, 906, 0, 0),
  (52, 'Te', 'Te', 1, 907, 0, 0),
  (34, 'Se', 'Se', 1, 908, 0, 0),
  (16, 'S',  'S',  1, 909, 0, 0),
  (53, 'I',  'I',  1, 910, 0, 0),
  (35, 'Br', 'Br', 1, 911, 0, 0),
  (17, 'Cl', 'Cl', 1, 912, 0, 0),
  ( 8, 'O',  'O',  1, 913, 0, 0),
  ( 9, 'F',  'F',  1, 914, 0, 0);
