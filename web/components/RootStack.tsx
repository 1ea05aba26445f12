import { Stack, useRouter, type Href } from 'expo-router';
import { StyleSheet, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { InertUnlessFocused } from './a11y/InertUnlessFocused';
import { useFocusedItemInView } from './a11y/focusedItemInView';
import { useArrivalFocusOnNavigation } from './a11y/useArrivalFocusOnNavigation';
import { isEnglishRoute, useDocumentLanguage } from './documentLanguage';
import { PaymentReturnHandler } from './PaymentReturnHandler';
import { ScreenErrorBoundary } from './ScreenErrorBoundary';
import { HEADERLESS_STACK_SCREENS, NAVIGATOR_STACK_SCREENS, STACK_BACK_FALLBACKS, STACK_SCREENS, stackTitle } from './stackScreens';
import { WebStackHeader } from './WebStackHeader';

export function RootStack() {
  const { colors } = useTheme();
  const router = useRouter();
  useDocumentLanguage();
  useArrivalFocusOnNavigation();
  useFocusedItemInView();

  return (
    <View style={[styles.fill, { backgroundColor: colors.background }]}>
      <PaymentReturnHandler />
      <Stack
        screenLayout={({ children, route }) => (
          <InertUnlessFocused fill>
            <ScreenErrorBoundary english={isEnglishRoute(route.name)} landmark={!NAVIGATOR_STACK_SCREENS.has(route.name)}>
              {children}
            </ScreenErrorBoundary>
          </InertUnlessFocused>
        )}
        screenOptions={({ route, navigation }) => ({
          contentStyle: { backgroundColor: colors.background },
          header: () => {
            const fallback = STACK_BACK_FALLBACKS[route.name];
            const stackHasEarlier = navigation.canGoBack();
            return (
              <InertUnlessFocused>
                <WebStackHeader
                  title={stackTitle(route.name)}
                  useSystemFont={route.name.startsWith('foreign-')}
                  canGoBack={stackHasEarlier || Boolean(fallback)}
                  onBack={() => {
                    if (navigation.canGoBack()) navigation.goBack();
                    else if (fallback) router.replace(fallback as Href);
                  }}
                />
              </InertUnlessFocused>
            );
          },
        })}
      >
        {HEADERLESS_STACK_SCREENS.map((name) => (
          <Stack.Screen key={name} name={name} options={{ headerShown: false }} />
        ))}
        {Object.keys(STACK_SCREENS).map((name) => (
          <Stack.Screen key={name} name={name} />
        ))}
      </Stack>
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
