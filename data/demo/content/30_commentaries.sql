-- The figures of CATALOGUE.md: one commentary row per figure order, each
-- carrying the figure's body from commentaries/<Commentary_ID>.rtf, and one
-- working number per figure order.

CREATE TEMP TABLE Figure (
  Commentary_ID INTEGER, Volume TEXT, FigNo TEXT, Orders TEXT, System TEXT,
  Authors TEXT, FootNoteAuthors TEXT, Years TEXT, Language TEXT, Citation TEXT);
INSERT INTO Figure VALUES
-- ID    Vol   Fig      Orders  System            Authors                                                   Footnotes                             Years         Language   Citation
  (1001, '01', '00101', 'A',    'Al2O3-SiO2',     'S. Aramaki, R. Roy',                                     'I.A. Aksay, J.A. Pask',              '1962',       'English', 'INFO-01'),
  (1002, '01', '00102', 'AB',   'CaO-SiO2',       'B. Phillips, A. Muan',                                   'J.W. Greig',                         '1959',       'English', 'INFO-01'),
  (1003, '01', '00103', 'A',    'MgO-SiO2',       'N.L. Bowen, O. Andersen',                                NULL,                                 '1914',       'English', 'INFO-01'),
  (1004, '01', '00104', 'A',    'CaO-Al2O3',      'R.W. Nurse, J.H. Welch, A.J. Majumdar',                  NULL,                                 '1965',       'English', 'INFO-01'),
  (1005, '01', '00105', 'A',    'MgO-Al2O3',      'A.M. Alper, R.N. McNally, P.H. Ribbe, R.C. Doman',       NULL,                                 '1962',       'English', 'INFO-01'),
  (1006, '01', '00106', 'A',    'Na2O-SiO2',      'F.C. Kracek',                                            NULL,                                 '1930',       'English', 'INFO-01'),
  (1007, '01', '00107', 'A',    'MgO-NiO',        'H. von Wartenberg, E. Prophet',                          NULL,                                 '1932',       'German',  'INFO-01'),
  (1101, '02', '00201', 'AB',   'CaO-Al2O3-SiO2', 'G.A. Rankin, F.E. Wright; E.F. Osborn, A. Muan',         NULL,                                 '1915, 1960', 'English', 'INFO-03'),
  (1102, '02', '00202', 'A',    'MgO-Al2O3-SiO2', 'E.F. Osborn, A. Muan',                                   NULL,                                 '1960',       'English', 'INFO-03'),
  (1103, '02', '00203', 'A',    'Na2O-CaO-SiO2',  'G.W. Morey, N.L. Bowen',                                 NULL,                                 '1925',       'English', 'INFO-03'),
  (1104, '02', '00204', 'A',    'CaO-Al2O3-SiO2', 'E.F. Osborn, A. Muan',                                   NULL,                                 '1960',       'English', 'INFO-03'),
  (1105, '02', '00205', 'A',    'K2O-Al2O3-SiO2', 'J.F. Schairer, N.L. Bowen',                              NULL,                                 '1955',       'English', 'INFO-03'),
  (1201, '03', '00301', 'A',    'Cu-Ni',          'D.J. Chakrabarti, D.E. Laughlin, S.W. Chen, Y.A. Chang', NULL,                                 '1991',       'English', 'INFO-02'),
  (1202, '03', '00302', 'A',    'Pb-Sn',          'I. Karakaya, W.T. Thompson',                             NULL,                                 '1988',       'English', 'INFO-02'),
  (1203, '03', '00303', 'A',    'Ag-Cu',          'P.R. Subramanian, J.H. Perepezko',                       NULL,                                 '1993',       'English', 'INFO-02'),
  (1204, '03', '00304', 'AB',   'C-Fe',           'H. Okamoto',                                             'J. Chipman',                         '1992',       'English', 'INFO-02'),
  (1205, '03', '00305', 'A',    'Al-Cu',          'J.L. Murray',                                            NULL,                                 '1985',       'English', 'INFO-02'),
  (1206, '03', '00306', 'A',    'Al-Ni',          'P. Nash, M.F. Singleton, J.L. Murray',                   NULL,                                 '1991',       'English', 'INFO-02'),
  (1207, '03', '00307', 'A',    'Cu-Zn',          'A.P. Miodownik',                                         NULL,                                 '1990',       'English', 'INFO-02'),
  (1208, '03', '00308', 'A',    'Au-Si',          'H. Okamoto, T.B. Massalski',                             NULL,                                 '1983',       'Russian', 'INFO-02'),
  (1209, '03', '00309', 'A',    'NaCl-KCl',       'J.W. Bunk, G.W. Tichelaar',                              NULL,                                 '1953',       'German',  'INFO-04'),
  (1210, '03', '00310', 'A',    'SiO2',           'F.R. Boyd, J.L. England',                                NULL,                                 '1960',       'English', 'INFO-04'),
  (1211, '03', '00311', 'A',    'Bi-Sb',          'M. Takeda, K. Sato',                                     NULL,                                 '1978',       'Japanese', 'INFO-06'),
  (1212, '03', '00312', 'A',    'Ge-Si',          'L. Wang, Y. Chen',                                       NULL,                                 '2004',       'Chinese', 'INFO-06'),
  (1213, '03', '00313', 'A',    'Cd-Zn',          'G. Rossi, P. Bianchi',                                   NULL,                                 '1969',       'Italian', 'INFO-06'),
  (1214, '03', '00314', 'A',    'Al-Si',          'J. Garcia, M. Lopez',                                    'A. Moreno',                          '1986',       'Spanish', 'INFO-06'),
  (1215, '03', '00315', 'A',    'Bi-Cd',          'J. Nowak, A. Kowalski',                                  NULL,                                 '1975',       'Polish',  'INFO-06'),
  (1216, '03', '00316', 'A',    'Sn-Zn',          'P. Novak, J. Dvorak',                                    NULL,                                 '1997',       'Czech',   'INFO-06'),
  (1301, 'ZR', '00401', 'A',    'Y2O3-ZrO2',      'H.G. Scott',                                             'V.S. Stubican, R.C. Hink, S.P. Ray', '1975',       'English', 'INFO-05'),
  (1302, 'ZR', '00402', 'A',    'CaO-ZrO2',       'V.S. Stubican, S.P. Ray',                                NULL,                                 '1977',       'English', 'INFO-05'),
  (1303, 'ZR', '00403', 'A',    'MgO-ZrO2',       'C.F. Grain',                                             NULL,                                 '1967',       'French',  'INFO-05'),
  (1304, 'ZR', '00404', 'A',    'O-Zr',           'J.P. Abriata, J. Garces, R. Versaci',                    NULL,                                 '1986',       'English', 'INFO-05');

CREATE TEMP TABLE FigureOrder (FigOrder TEXT);
INSERT INTO FigureOrder VALUES ('A'), ('B');

INSERT INTO Publish_Diagram_Commentary
      (Commentary_ID, VIVI_Volume_No, VIVI_Fig_No, VIVI_Fig_Order, Sorted_Chemical_System, AuthorNames_forSearch,
       FootNoteAuthorNames_forSearch, PubYears_forSearch, Language_Id, Related_Citation_No, Commentary)
SELECT f.Commentary_ID, f.Volume, f.FigNo, o.FigOrder, f.System, f.Authors,
       f.FootNoteAuthors, f.Years, l.Language_ID, f.Citation,
       rtrim(textfile('commentaries/' || f.Commentary_ID || '.rtf'), char(13, 10))
  FROM Figure f
  JOIN FigureOrder o ON instr(f.Orders, o.FigOrder) > 0
  LEFT JOIN Language_Lookup l ON l.Language = f.Language
 ORDER BY f.Commentary_ID, o.FigOrder;

-- The editors' working number of each figure order: "A" is sort order 1, "B" 2.
INSERT INTO Commentary_Working_Nos (Commentary_ID, VIVI_Working_Nos, SortOrder)
SELECT Commentary_ID, 'WN-' || Commentary_ID || '-' || VIVI_Fig_Order, unicode(VIVI_Fig_Order) - 64
  FROM Publish_Diagram_Commentary
 ORDER BY Commentary_ID, VIVI_Fig_Order;
