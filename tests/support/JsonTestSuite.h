#pragma once

// The JSON parsing test suite in tests/data: y_ documents are JSON, n_ documents are not, i_ documents
// may go either way.
namespace JsonTestSuite {

// Adds a "path" column and one row per document. Fails the running test when the folder is missing
// or incomplete, so a test over the suite never passes without reading it.
void addDocumentRows();

} // namespace JsonTestSuite
