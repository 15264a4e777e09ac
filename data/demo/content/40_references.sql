-- The information references of the volume "INFO", each body from
-- references/<Related_Citation_No>.rtf.

CREATE TEMP TABLE Reference (Citation TEXT, Authors TEXT, Years TEXT);
INSERT INTO Reference VALUES
  ('INFO-01', 'E.M. Levin, C.R. Robbins, H.F. McMurdie', '1964'),
  ('INFO-02', 'T.B. Massalski, H. Okamoto',              '1990'),
  ('INFO-03', 'E.F. Osborn, A. Muan',                    '1960'),
  ('INFO-04', 'R.S. Roth, T. Negas, L.P. Cook',          '1981'),
  ('INFO-05', 'V.S. Stubican',                           '1988'),
  -- As a library catalogues a handbook: the family name first.
  ('INFO-06', 'Kubaschewski O., Alcock C.B., Spencer P.J.', '1993');

INSERT INTO InfoRef (Related_Citation_No, AuthorNames_forSearch, PubYears_forSearch, Reference)
SELECT Citation, Authors, Years, rtrim(textfile('references/' || Citation || '.rtf'), char(13, 10))
  FROM Reference
 ORDER BY Citation;
