-- Commentaries that are also stored as PDF documents, set from the plain
-- texts in pdf/<Commentary_ID>.txt.

INSERT INTO CommentaryPDF (Commentary_ID, Commentary_PDFContent) VALUES
  (1101, pdffile('pdf/1101.txt')),
  (1204, pdffile('pdf/1204.txt'));
