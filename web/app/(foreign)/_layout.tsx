import { Header, getHeaderTitle } from 'expo-router/build/react-navigation/elements';
import { Tabs } from 'expo-router/js-tabs';
import { StyleSheet, View } from 'react-native';
import { InertUnlessFocused } from '@/components/a11y/InertUnlessFocused';
import { FuturisticTabBar } from '@/components/FuturisticTabBar';
import { screenInBoundary } from '@/components/ScreenErrorBoundary';
import { ThemeToggle } from '@/components/ThemeToggle';
import { useTheme } from '@/theme/ThemeProvider';

const FOREIGN_TAB_SCREENS: readonly { name: string; title: string; header: boolean }[] = [
  { name: 'index', title: 'Home', header: false },
  { name: 'courses', title: 'Courses', header: true },
  { name: 'blogs', title: 'Blogs', header: true },
  { name: 'contact', title: 'Contact', header: true },
];

const EnglishScreen = screenInBoundary(true);

export default function ForeignLayout() {
  const { colors } = useTheme();
  return (
    <Tabs
      tabBar={(props) => <FuturisticTabBar state={props.state} navigation={props.navigation} variant="foreign" />}
      screenLayout={EnglishScreen}
      screenOptions={{
        sceneStyle: { backgroundColor: colors.background },
        headerTitleAlign: 'center',
        headerTitleStyle: { fontSize: 17, color: colors.text },
        headerStyle: { backgroundColor: colors.surface, borderBottomWidth: 0, boxShadow: 'none' },
        headerShadowVisible: false,
        // The navigator's own header, as the page's banner: nothing of a screen outside a landmark.
        header: ({ layout, options, route }) => (
          <View role="banner">
            <Header {...options} layout={layout} title={getHeaderTitle(options, route.name)} />
          </View>
        ),
        headerRight: () => (
          <InertUnlessFocused>
            <View style={styles.toggle}>
              <ThemeToggle />
            </View>
          </InertUnlessFocused>
        ),
      }}
    >
      {FOREIGN_TAB_SCREENS.map(({ name, title, header }) => (
        <Tabs.Screen key={name} name={name} options={{ title, headerShown: header }} />
      ))}
    </Tabs>
  );
}

const styles = StyleSheet.create({
  toggle: { marginRight: 12 },
});
