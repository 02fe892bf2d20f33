// The libxml2 node walks on small word-processing and OpenDocument fragments, and on very long sibling lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <libxml/parser.h>

#include "foundation/text/XmlNodeHelpers.h"

namespace {

// The nodes belong to the document, so each xmlNode pointer a test holds is valid only while its
// Doc lives. unique_ptr calls this only for a non-null pointer, so a failed parse simply leaves an
// empty Doc.
struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

Doc Parse(const std::string& xml)
{
    // Text that is not well formed gives null, hence the ASSERT_TRUE(doc) checks before a root is
    // used. No XML_PARSE_NOBLANKS is passed, so line breaks between tags stay in the tree as text
    // nodes. XML_PARSE_NONET bars network access.
    return Doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "test.xml", nullptr, XML_PARSE_NONET));
}

// Gives one "name:id" text per node, such as "p:1". The name has no prefix, because libxml2 keeps
// the namespace apart from it.
std::vector<std::string> Names(const std::vector<xmlNode*>& nodes)
{
    std::vector<std::string> names;
    for (const xmlNode* n : nodes) {
        // xmlGetProp allocates a copy that must go back through xmlFree. It is null when the
        // attribute is missing and the text below is built from it unchecked, so each node passed
        // in needs an id.
        xmlChar* id = xmlGetProp(n, BAD_CAST "id");
        names.emplace_back(reinterpret_cast<const char*>(n->name) + std::string(":") +
                           reinterpret_cast<const char*>(id));
        xmlFree(id);
    }
    return names;
}

// Paragraph 1 mixes kept runs, a deleted run whose text sits in delText, and a drawing. The h
// element is there to show that it does not count as a paragraph in this format.
const char* kWord = R"(<w:document xmlns:w="urn:w"><w:body>
  <w:p id="1"><w:r><w:t>Hello </w:t></w:r><w:del><w:r><w:delText>gone</w:delText></w:r></w:del>
    <w:r><w:drawing/></w:r><w:r><w:t>world</w:t></w:r></w:p>
  <w:h id="2"><w:r><w:t>not a heading here</w:t></w:r></w:h>
  <w:p id="3"><w:r><w:t>again</w:t></w:r></w:p>
</w:body></w:document>)";

// Here text lies directly in the paragraph or in a nested span, not in t elements, and h does
// count as a paragraph.
const char* kOdf = R"(<office:document xmlns:office="urn:o" xmlns:text="urn:t" xmlns:draw="urn:d"><office:body>
  <text:h id="1">Title</text:h>
  <text:p id="2">Some <text:span>styled</text:span> text<draw:image/></text:p>
  <text:p id="3">More</text:p>
</office:body></office:document>)";

} // namespace

TEST(XmlNodeHelpers, FindsElementsByLocalNameIgnoringCase)
{
    const Doc doc = Parse(kWord);
    ASSERT_TRUE(doc);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    xmlNode* body = FindXmlMode(root, "BODY");
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(body->name), "body");
    // An unknown name, a null name and a null start node all give null.
    EXPECT_EQ(FindXmlMode(root, "table"), nullptr);
    EXPECT_EQ(FindXmlMode(root, nullptr), nullptr);
    EXPECT_EQ(FindXmlMode(nullptr, "body"), nullptr);

    // From the first paragraph, later siblings are searched, but nothing outside the parent.
    xmlNode* first = FindXmlMode(root, "p");
    ASSERT_NE(first, nullptr);
    xmlNode* heading = FindXmlMode(first, "h");
    ASSERT_NE(heading, nullptr);
    // body is the parent of the heading, and the search goes to descendants and later siblings but
    // never upwards.
    EXPECT_EQ(FindXmlMode(heading, "body"), nullptr);
    // libxml2 names its text nodes "text", so a walk comparing names without checking the node
    // type would return the whitespace between paragraphs.
    EXPECT_EQ(FindXmlMode(first, "text"), nullptr) << "text nodes are not elements";
}

TEST(XmlNodeHelpers, GathersTheTextOfRunsAndNotesPictures)
{
    const Doc word = Parse(kWord);
    xmlNode* paragraph = FindXmlMode(xmlDocGetRootElement(word.get()), "p");
    std::string text;
    bool drawing = false;
    // The walk starts at the children, so the siblings of the paragraph itself add nothing. Only
    // text below t counts: "Hello " and "world" are joined, while the line break between the runs
    // is left out.
    EXPECT_TRUE(FindXmlContent(kXmlWordProcessing, paragraph->children, text, "t", drawing));
    EXPECT_EQ(text, "Hello world") << "deleted text is not a text run";
    EXPECT_TRUE(drawing);

    const Doc odf = Parse(kOdf);
    xmlNode* p = FindXmlMode(xmlDocGetRootElement(odf.get()), "p");
    text.clear();
    drawing = false;
    // With a null element name, text at any depth is taken: "Some ", "styled" and " text" are
    // joined in document order.
    EXPECT_TRUE(FindXmlContent(kXmlOpenDocument, p->children, text, nullptr, drawing));
    EXPECT_EQ(text, "Some styled text");
    EXPECT_TRUE(drawing);

    text.clear();
    drawing = false;
    // p->next is the whitespace node after the paragraph. The search steps over it to the
    // paragraph with id 3.
    xmlNode* more = FindXmlMode(p->next, "p");
    EXPECT_TRUE(FindXmlContent(kXmlOpenDocument, more->children, text, nullptr, drawing));
    EXPECT_EQ(text, "More");
    EXPECT_FALSE(drawing);

    std::string untouched;
    // Neither null start node adds text. The answers differ because the first string is empty and
    // the second already holds "before", so a true result does not prove that this call found
    // something.
    EXPECT_FALSE(FindXmlContent(kXmlOpenDocument, nullptr, untouched, nullptr, drawing));
    std::string kept = "before";
    EXPECT_TRUE(FindXmlContent(kXmlOpenDocument, nullptr, kept, nullptr, drawing));
}

TEST(XmlNodeHelpers, ParagraphsInDocumentOrder)
{
    const Doc word = Parse(kWord);
    std::vector<xmlNode*> found;
    EXPECT_TRUE(FindParagraphs(kXmlWordProcessing, xmlDocGetRootElement(word.get()), found));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"p:1", "p:3"}));

    const Doc odf = Parse(kOdf);
    found.clear();
    EXPECT_TRUE(FindParagraphs(kXmlOpenDocument, xmlDocGetRootElement(odf.get()), found));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"h:1", "p:2", "p:3"}));
}

// A table or a long document is one long list of siblings; the walks must not recurse along it.
TEST(XmlNodeHelpers, LongSiblingListsNeedNoDeepStack)
{
    // With one stack frame per sibling, even 100 bytes a frame would need 20 MB, more than the
    // usual default stacks of 1 to 8 MB.
    constexpr int kParagraphs = 200'000;
    std::string xml = "<doc>";
    // Each paragraph takes 15 characters, so 16 apiece leaves room for the outer tags and the
    // string does not grow in the loop.
    xml.reserve(kParagraphs * 16);
    for (int i = 0; i < kParagraphs; ++i)
        xml += "<p><t>x</t></p>";
    xml += "<last/></doc>";
    const Doc doc = Parse(xml);
    ASSERT_TRUE(doc);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    std::vector<xmlNode*> found;
    FindParagraphs(kXmlWordProcessing, root, found);
    EXPECT_EQ(found.size(), static_cast<std::size_t>(kParagraphs));
    // The last element comes after all the paragraphs, so this search has to pass the whole list.
    EXPECT_NE(FindXmlMode(root->children, "last"), nullptr);
    std::string text;
    bool drawing = false;
    FindXmlContent(kXmlWordProcessing, root->children, text, "t", drawing);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(kParagraphs));
}

TEST(XmlNodeHelpers, AttributesAsWideText)
{
    const Doc doc = Parse(R"(<menu><item id="a"/><item/><item name="caf&#233;"/><other name="x"/></menu>)");
    // The markup has no whitespace between tags, so the first child is the first item and not a
    // text node.
    xmlNode* first = xmlDocGetRootElement(doc.get())->children;
    // With false only the given node is asked; with true the later siblings are searched as well.
    // So "name" is empty for the first item alone but is found on the third, ahead of the "x" on
    // the element after it.
    EXPECT_EQ(KORTA_xmlGetProp(first, "id", false), L"a");
    EXPECT_EQ(KORTA_xmlGetProp(first, "name", false), L"");
    EXPECT_EQ(KORTA_xmlGetProp(first, "name", true), L"caf\u00e9") << "UTF-8 from libxml2, whatever the locale";
    EXPECT_EQ(KORTA_xmlGetProp(first->next, "missing", true), L"");
    EXPECT_EQ(KORTA_xmlGetProp(nullptr, "id", true), L"");
    EXPECT_EQ(KORTA_xmlGetProp(first, nullptr, true), L"");
}
