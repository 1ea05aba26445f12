/*
 * Checks the page scripts as built strings. These cover the address forms for each platform, the
 * filled-in transport template, the order of the parts in the init script, and the drawing flag in
 * the closing script. The assertions compare where substrings appear, and finding no "__QV_" left
 * means every placeholder was filled.
 */
#include <gtest/gtest.h>

#include "bridge/init_script.h"
#include "scripts/page_scripts.h"

namespace quorvane::bridge {
namespace {

TEST(AddressForms, LinuxUsesTheSchemesOwnFormWindowsTheHttpForm) {
  EXPECT_EQ(bridge_url(Os::linux_desktop, "plugin:opener|open_url"),
            "ipc://localhost/plugin%3Aopener%7Copen_url");
  EXPECT_EQ(bridge_url(Os::windows, "plugin:opener|open_url"),
            "http://ipc.localhost/plugin%3Aopener%7Copen_url");
  EXPECT_EQ(bridge_url(Os::linux_desktop, "greet"), "ipc://localhost/greet");
  EXPECT_EQ(convert_file_src(Os::linux_desktop, "/home/a b/c.png"),
            "asset://localhost/%2Fhome%2Fa%20b%2Fc.png");
  EXPECT_EQ(convert_file_src(Os::windows, "C:\\a\\b.png", "stream"),
            "http://stream.localhost/C%3A%5Ca%5Cb.png");
  // The characters -_.!~*'() stay as they are, while é is encoded by its UTF-8 bytes as %C3%A9.
  EXPECT_EQ(encode_uri_component("-_.!~*'()é"), "-_.!~*'()%C3%A9");
  EXPECT_EQ(os_name(Os::windows), "windows");
  EXPECT_EQ(os_name(build_os()), "linux");
}

TEST(TransportScript, FillsEveryPlaceholderAndKeepsTheKeyInItsClosure) {
  // The key contains a quote and bracket and markup characters; in the script only the quote comes
  // out escaped, as \".
  const std::string key = "a\"b<c>d&e(f)g[h]i{j}";
  const std::string script = make_transport_script(Os::linux_desktop, key);
  EXPECT_EQ(script.find("__QV_"), std::string::npos);
  EXPECT_NE(script.find("sameOriginAsTop ? \"a\\\"b<c>d&e(f)g[h]i{j}\" : ''"), std::string::npos);
  EXPECT_NE(script.find("const osName = \"linux\";"), std::string::npos);
  EXPECT_NE(script.find("\"plugin:__SHELL_CHANNEL__|fetch\""), std::string::npos);
  EXPECT_NE(script.find(std::string(scripts::kSerializer)), std::string::npos);
  // Checks that the Windows script declares osName as "windows".
  EXPECT_EQ(make_transport_script(Os::windows, "k").find("const osName = \"windows\";") ==
                std::string::npos,
            false);
}

// Expected order: the __SHELL_INTERNALS__ definition, the transport with its key, the plug-in
// scripts in the order they were added, the __SHELL__ api with api.opener, and last the freeze.
// Without the global api, no __SHELL__ is defined.
TEST(InitScript, RunsBridgeThenPluginScriptsThenApiThenFreeze) {
  PluginList plugins;
  plugins.add({"opener", "/*opener-clicks*/", {}});
  plugins.add({"path", path_plugin_script(Os::linux_desktop), {}});
  InitScriptOptions options;
  options.invoke_key = "KEY";
  const std::string script = build_init_script(options, plugins);
  const auto internals = script.find("Object.defineProperty(window, '__SHELL_INTERNALS__'");
  const auto transport = script.find("sameOriginAsTop ? \"KEY\" : ''");
  const auto opener = script.find("/*opener-clicks*/");
  const auto path = script.find("sep: \"/\", delimiter: \":\"");
  const auto api = script.find("Object.defineProperty(window, '__SHELL__'");
  const auto opener_api = script.find("api.opener = ");
  const auto freeze = script.find("Object.freeze(internals);");
  for (auto at : {internals, transport, opener, path, api, opener_api, freeze})
    ASSERT_NE(at, std::string::npos);
  EXPECT_LT(internals, transport);
  EXPECT_LT(transport, opener);
  EXPECT_LT(opener, path);
  EXPECT_LT(path, api);
  EXPECT_LT(api, opener_api);
  EXPECT_LT(opener_api, freeze);
  EXPECT_EQ(script.find("__QV_"), std::string::npos);

  options.with_global_api = false;
  EXPECT_EQ(build_init_script(options, plugins).find("'__SHELL__'"), std::string::npos);
}

// In all four combinations, __SHELL_DRAWING__ is defined before the internals are frozen and gives
// the drawing path as its value.
TEST(InitScript, ToldHowTheWebViewDrawsBeforeTheFreezeWithOrWithoutTheApi) {
  for (const bool api : {true, false}) {
    for (const bool software : {false, true}) {
      InitScriptOptions options;
      options.with_global_api = api;
      options.software_drawing = software;
      const std::string script = build_closing_script(options);
      const auto drawing = script.find("Object.defineProperty(window, '__SHELL_DRAWING__'");
      ASSERT_NE(drawing, std::string::npos);
      EXPECT_LT(drawing, script.find("Object.freeze(internals);"));
      EXPECT_NE(script.find(software ? "value: \"software\"," : "value: \"accelerated\","),
                std::string::npos);
      EXPECT_EQ(script.find("__QV_"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace quorvane::bridge
