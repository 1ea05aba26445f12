import { useFonts } from 'expo-font';
import { useEffect, useState } from 'react';
import { StyleSheet } from 'react-native';
import { GestureHandlerRootView } from 'react-native-gesture-handler';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { RootStack } from '@/components/RootStack';
import { RootErrorView } from '@/components/ScreenErrorBoundary';
import { AudioProvider } from '@/providers/AudioProvider';
import { AuthProvider } from '@/providers/AuthProvider';
import { CartProvider } from '@/providers/CartProvider';
import { isUserIranian } from '@/theme/audience';
import { ThemeProvider } from '@/theme/ThemeProvider';

// The pre-rendered page and the first client render must agree, so nothing that
// depends on the browser (locale, time zone, storage) is read before mount.
function useMounted(): boolean {
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);
  return mounted;
}

// Whatever escapes the screens' own boundaries (a provider, the navigator) still
// ends in the error view with a retry, never a blank window.
export { RootErrorView as ErrorBoundary };

export default function RootLayout() {
  const mounted = useMounted();
  const [fontsLoaded, fontError] = useFonts({
    Vazir: require('@/assets/fonts/Vazir-FD-WOL.ttf'),
    VazirBold: require('@/assets/fonts/Vazir-Bold-FD-WOL.ttf'),
    // The video control bar's sound and full-screen glyphs (scripts/make-control-glyphs.py).
    ControlGlyphs: require('@/assets/fonts/ControlGlyphs.ttf'),
  });

  // A font that fails to load must not leave the window blank: draw with the system font.
  if (!mounted || (!fontsLoaded && !fontError)) return null;

  const iranian = isUserIranian();
  return (
    <GestureHandlerRootView style={styles.fill}>
      <ThemeProvider>
        <SafeAreaProvider>
          <AudioProvider useSystemFont={!iranian}>
            {iranian ? (
              <AuthProvider>
                <CartProvider>
                  <RootStack />
                </CartProvider>
              </AuthProvider>
            ) : (
              <RootStack />
            )}
          </AudioProvider>
        </SafeAreaProvider>
      </ThemeProvider>
    </GestureHandlerRootView>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
