-- The demo database. Text keys compare without regard to case (NOCASE),
-- as the original database engine compared them.

CREATE TABLE Publish_Diagram_Commentary (
  Commentary_ID                 INTEGER NOT NULL,
  VIVI_Volume_No                TEXT COLLATE NOCASE,
  VIVI_Fig_No                   TEXT COLLATE NOCASE,  -- five digits, "00123", with an optional letter suffix
  VIVI_Fig_Order                TEXT COLLATE NOCASE,  -- "A", "B", ... or NULL for a single diagram
  Sorted_Chemical_System        TEXT COLLATE NOCASE,  -- canonical form, components joined by "-"
  AuthorNames_forSearch         TEXT COLLATE NOCASE,
  FootNoteAuthorNames_forSearch TEXT COLLATE NOCASE,
  PubYears_forSearch            TEXT COLLATE NOCASE,
  Language_Id                   INTEGER,
  Related_Citation_No           TEXT COLLATE NOCASE,
  Commentary                    TEXT                  -- RTF body, without the RTF header
);
-- A search reads one of these indexes and never the table, whose rows carry
-- the bodies: each index holds every column the search queries test or
-- list. idxCommentaryId gives the rows in the order they are listed.
CREATE INDEX idxCommentaryId ON Publish_Diagram_Commentary (
  Commentary_ID, VIVI_Volume_No, VIVI_Fig_No, Sorted_Chemical_System, AuthorNames_forSearch,
  FootNoteAuthorNames_forSearch, PubYears_forSearch, Language_Id, Related_Citation_No);
CREATE INDEX idxCommentarySystem ON Publish_Diagram_Commentary (
  Sorted_Chemical_System, Commentary_ID, VIVI_Volume_No, VIVI_Fig_No, AuthorNames_forSearch,
  FootNoteAuthorNames_forSearch, PubYears_forSearch, Language_Id, Related_Citation_No);
CREATE INDEX idxCommentaryFigure ON Publish_Diagram_Commentary (
  VIVI_Volume_No, VIVI_Fig_No, Commentary_ID, Sorted_Chemical_System, AuthorNames_forSearch,
  FootNoteAuthorNames_forSearch, PubYears_forSearch, Language_Id, Related_Citation_No);
-- The columns of a citing commentary that the reference search reads.
CREATE INDEX idxCommentaryCitation ON Publish_Diagram_Commentary (Related_Citation_No, Sorted_Chemical_System, Language_Id);

CREATE TABLE InfoRef (
  Related_Citation_No   TEXT COLLATE NOCASE PRIMARY KEY,
  AuthorNames_forSearch TEXT COLLATE NOCASE,
  PubYears_forSearch    TEXT COLLATE NOCASE,
  Reference             TEXT                          -- RTF body
);
-- The reference search's columns, without the bodies.
CREATE INDEX idxInfoRefSearch ON InfoRef (Related_Citation_No, AuthorNames_forSearch, PubYears_forSearch);

CREATE TABLE CommentaryPDF (
  Commentary_ID         INTEGER PRIMARY KEY,
  Commentary_PDFContent BLOB
);

CREATE TABLE Commentary_Working_Nos (
  Commentary_ID    INTEGER NOT NULL,
  VIVI_Working_Nos TEXT,
  SortOrder        INTEGER                            -- 1 for order "A" (or none), 2 for "B" ...
);
CREATE INDEX idxWorkingNos ON Commentary_Working_Nos (Commentary_ID, SortOrder);

CREATE TABLE RTFHeader (
  HeaderID   INTEGER PRIMARY KEY,
  HeaderText TEXT
);

CREATE TABLE DiagramFile (
  DiagramID   INTEGER PRIMARY KEY,
  VolumeNo    TEXT COLLATE NOCASE,
  FigNo       TEXT COLLATE NOCASE,
  FigOrder    TEXT COLLATE NOCASE,
  DiagramType TEXT COLLATE NOCASE,
  DiagramText TEXT
);
CREATE INDEX idxDiagramFigure ON DiagramFile (VolumeNo, FigNo, FigOrder);

CREATE TABLE Language_Lookup (
  Language_ID INTEGER PRIMARY KEY,
  Language    TEXT
);

-- Listed in the order of their rows.
CREATE TABLE VolNo_Lookup (
  VIVI_Volume_No TEXT COLLATE NOCASE
);

-- SortKey1 is the class of the component (1 element, 2 oxide, 3 halide and
-- other salt); SortKey3_1 the place of its cation in the series order;
-- SortKey3_2 and SortKey3_3 order compounds of one cation.
CREATE TABLE ChemComponent_Lookup (
  Component_ID  INTEGER PRIMARY KEY,
  Component     TEXT COLLATE NOCASE,
  sortComponent TEXT,
  SortKey1      INTEGER,
  SortKey3_1    INTEGER,
  SortKey3_2    INTEGER,
  SortKey3_3    INTEGER
);
CREATE INDEX idxComponent ON ChemComponent_Lookup (Component);

-- Components with a second order of their own (an anion-forming element
-- placed after the metals, as oxide and carbide systems are written).
CREATE TABLE Specific_ChemComponent_Lookup (
  Component_ID  INTEGER PRIMARY KEY,
  Component     TEXT COLLATE NOCASE,
  sortComponent TEXT,
  SortKey1      INTEGER,
  SortKey3_1    INTEGER,
  SortKey3_2    INTEGER,
  SortKey3_3    INTEGER
);
CREATE INDEX idxSpecificComponent ON Specific_ChemComponent_Lookup (Component);
