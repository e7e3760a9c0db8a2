/*
 * Writes small XML layouts into a temporary resource folder, instantiates them on the canvas and
 * compares the nodes with values worked out by hand. The first tests cover how templates,
 * parameters, styles and bound classes turn into nodes, and then come faulty files. The last two
 * step frames before they look at what rows, columns and grids have placed.
 */
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/core/FatalError.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/LayoutGroup.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LayoutsTest : public TestScene {
 protected:
  void Write(const std::string& name, std::string_view xml) { resources.Write("layouts/" + name + ".xml", xml); }
  // Written as Page but asked for as page, so these tests also lean on a lookup that accepts
  // either case.
  Node& Make(std::string_view xml) {
    Write("Page", xml);
    return Layouts::Instantiate("page", canvas);
  }
};

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node* child : node.Children()) names.push_back(child->Name());
  return names;
}

/// Notes its hooks, with the width that it has by then.
class Witness : public Node {
 public:
  explicit Witness(std::vector<std::string>& notes) : notes_(notes) {}
  void OnCreate() override { notes_.push_back(fmt::format("create {} {}", Name(), Size().x)); }
  void OnStart() override { notes_.push_back("start " + Name()); }

 private:
  std::vector<std::string>& notes_;
};

TEST_F(LayoutsTest, NestedTemplatesPassOnParametersChildrenAndChanges) {
  Write("deep/Sheet", R"(<Node x="1" y="1">
      <Param name="tall" default="10"/><Param name="wide" default="20"/><Param name="label"/>
      <Node name="Paper" size="$wide $tall"><Node name="First"/><Slot/><Node name="Last" rotation="$label"/></Node>
    </Node>)");
  Write("Letter",
        R"(<Sheet wide="$span" x="2" y="2"><Param name="span" default="30"/><Node name="Greeting"/></Sheet>)");
  Node& page = Make(R"(<Node>
      <Letter span="300" tall="100" y="3"><Node name="Body"/><Set target="Last" x="7"><Node name="Seal"/></Set></Letter>
      <Letter name="Plain"/>
    </Node>)");

  EXPECT_EQ(page.Name(), "Page");
  EXPECT_THAT(ChildNames(page), ElementsAre("Letter", "Plain"));
  // The call's y="3" beats the 2 in Letter, whose own x="2" beats the 1 in Sheet.
  EXPECT_EQ(page.Get("Letter").AnchoredPosition(), Vec2(2, 3));
  // The span reaches Sheet as wide; tall is no parameter of Letter and passes through it to Sheet.
  EXPECT_EQ(page.Get("Letter/Paper").Size(), Vec2(300, 100));
  // Sheet's Slot takes Letter's own child first and the caller's after it.
  EXPECT_THAT(ChildNames(page.Get("Letter/Paper")), ElementsAre("First", "Greeting", "Body", "Last"));
  EXPECT_EQ(page.Get("Letter/Last/Seal").Parent()->AnchoredPosition().x, 7);
  EXPECT_EQ(page.Get("Plain/Paper").Size(), Vec2(30, 10));
  EXPECT_THAT(Layouts::Names(), testing::IsSupersetOf({"Letter", "Page", "Sheet", "Popup"}));
}

TEST_F(LayoutsTest, AStyleAppliesWhereItIsWritten) {
  Write("styles", R"(<Styles><Style name="a" x="1" y="1" width="1"/><Style name="b" style="a" y="2"/></Styles>)");
  // Attributes count in the order written: style b overwrites the earlier x="9" with 1, and the
  // later width="3" overwrites the style's 1.
  const Node& page = Make(R"(<Node x="9" style="b" width="3"/>)");
  EXPECT_EQ(page.AnchoredPosition(), Vec2(1, 2));
  EXPECT_EQ(page.Size().x, 3);
  EXPECT_EQ(page.Name(), "Page");
}

TEST_F(LayoutsTest, BoundClassesAreCreatedChildrenFirstAndStartOnceActive) {
  std::vector<std::string> notes;
  for (const char* name : {"Shell", "Fileless"}) {
    Layouts::Instance().Bind(name, [&] { return std::make_unique<Witness>(notes); });
  }
  // Shell's width goes from 1 to 50 before any hook runs, and fill="0" makes Inner as wide, so
  // even the child's earlier note says 50.
  Write("Shell", R"(<Image width="1"><Fileless name="Inner" fill="0" active="false"/></Image>)");
  Node& page = Make(R"(<Shell width="50"/>)");
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("create Inner 50", "create Page 50"));

  Frames(2);
  page.Get("Inner").SetActive(true);
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("start Page", "start Inner"));
}

TEST_F(LayoutsTest, AMistakeIsReportedWithItsFile) {
  // The position in this array becomes the file's number, so the case that includes Faulty6 has to
  // stay at index 6.
  const std::pair<std::string, std::string> cases[] = {
      {"<Node><Nonesuch/></Node>", "Nonesuch"}, {R"(<Node colour="red"/>)", "colour"},
      {R"(<Node x="left"/>)", "left"},          {R"(<Node x="$far"/>)", "$far"},
      {R"(<Node style="gothic"/>)", "gothic"},  {R"(<Node><Set target="Ghost"/></Node>)", "Ghost"},
      {"<Node><Faulty6/></Node>", "itself"},    {"<Node>", "byte"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) Write(fmt::format("Faulty{}", i), cases[i].first);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = fmt::format("Faulty{}", i);
    EXPECT_THAT([&] { Layouts::Instantiate(name, canvas); },
                testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(name + ".xml"), HasSubstr(cases[i].second))));
  }
  EXPECT_THROW(Layouts::Instantiate("Absent", canvas), FatalError);
}

TEST_F(LayoutsTest, ARowCentresItsActiveChildrenAndLeavesMovedOnesAlone) {
  Node& row = Make(R"(<Row size="500 100" spacing="20">
      <Node name="A" size="100 40"/><Node name="B" size="60" pivot="top-left"/><Node name="C" size="40" active="false"/>
    </Row>)");
  Frames();
  // A, the gap and B take 100 + 20 + 60 = 180, so they run from -90 to 90; inactive C takes no
  // room.
  EXPECT_EQ(row.Get("A").CanvasBounds(), (Rect{{-90, -20}, {10, 20}}));
  EXPECT_EQ(row.Get("B").CanvasBounds(), (Rect{{30, -30}, {90, 30}}));

  row.Get("A").SetLocalPosition({0, 300});
  canvas.AddChild("Elsewhere");
  Frames();
  EXPECT_EQ(row.Get("A").LocalPosition(), Vec2(0, 300));

  // Now 100 + 60 + 40 and two gaps make 240, so A goes back into line with its centre at -120 + 50
  // = -70.
  row.Get("C").SetActive(true);
  Frames();
  EXPECT_EQ(row.Get("A").LocalPosition(), Vec2(-70, 0));
}

TEST_F(LayoutsTest, AGridInAColumnGrowsDownwards) {
  Node& column = Make(R"(<Column pivot="top" width="400" padding="10" align="top-left" grow="true">
      <Grid width="210" columns="2" spacing="10 20" grow="true">
        <Node size="100"/><Node size="100"/><Node name="Third" size="100"/>
      </Grid>
      <Node name="Foot" size="50"/>
    </Column>)");
  Frames();
  // Two grid rows make 100 + 20 + 100 = 220; Foot's 50 and 10 of padding at both ends bring that
  // to 290.
  EXPECT_EQ(column.Size(), Vec2(400, 290));
  // The top pivot puts the column's upper edge at 0, so Third's centre is 10 + 100 + 20 + 50 = 180
  // below it.
  EXPECT_EQ(column.Get("Third").CanvasPosition(), Vec2(-140, -180));
  EXPECT_EQ(column.Get("Foot").CanvasPosition(), Vec2(-165, -255));
}

}  // namespace
}  // namespace kestrine
