-- The search window's language and volume lists, and the RTF header that
-- every commentary and reference body is shown behind.

INSERT INTO Language_Lookup (Language_ID, Language) VALUES
  ( 1, 'English'),
  ( 2, 'German'),
  ( 3, 'French'),
  ( 4, 'Russian'),
  ( 5, 'Japanese'),
  ( 6, 'Chinese'),
  ( 7, 'Italian'),
  ( 8, 'Spanish'),
  ( 9, 'Polish'),
  (10, 'Czech');

-- The list shows the volumes in the order of these rows.
INSERT INTO VolNo_Lookup (VIVI_Volume_No) VALUES
  ('01'),
  ('02'),
  ('03'),
  ('ZR'),
  ('INFO');

-- Font table: \f0 Times New Roman, \f1 Arial, \f2 Symbol (Greek letters).
-- Colour table: \cf1 black, \cf2 dark blue (headings), \cf3 dark red.
-- The header leaves the document's group open and ends in a control word,
-- so the blank put between header and body ends that word; each body
-- closes the group.
INSERT INTO RTFHeader (HeaderID, HeaderText) VALUES
  (1, rtrim(textfile('header.rtf'), char(13, 10)));
