import { Component, Fragment, type ReactNode } from 'react';
import { StyleSheet, View } from 'react-native';

import { isUserIranian } from '@/theme/audience';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { InertUnlessFocused } from './a11y/InertUnlessFocused';
import { ErrorView } from './ErrorView';

export const RENDER_ERROR_TEXT = 'نمایش این صفحه با خطا مواجه شد. دوباره تلاش کنید.';
export const RENDER_ERROR_TEXT_EN = 'This page could not be shown. Please try again.';

// `landmark`: the screen is the page's `main` region. A navigator's own screen (a tab group)
// is not: its screens are, one at a time, and its tab bar stands outside them.
type Props = { children: ReactNode; english?: boolean; landmark?: boolean };
type State = { failed: boolean; attempt: number };

// Catches what a screen throws while drawing, so one faulty screen shows the
// error view with a retry instead of a blank window; the tab bar and the audio
// bar outside it stay usable. A retry remounts the screen from scratch.
export class ScreenErrorBoundary extends Component<Props, State> {
  state: State = { failed: false, attempt: 0 };

  static getDerivedStateFromError(): Partial<State> {
    return { failed: true };
  }

  retry = () => {
    this.setState((state) => ({ failed: false, attempt: state.attempt + 1 }));
  };

  render() {
    const { english, landmark = true, children } = this.props;
    let content: ReactNode;
    if (this.state.failed) {
      content = english ? (
        <ErrorView message={RENDER_ERROR_TEXT_EN} onRetry={this.retry} english />
      ) : (
        <ErrorView message={RENDER_ERROR_TEXT} onRetry={this.retry} />
      );
    } else {
      content = <Fragment key={this.state.attempt}>{children}</Fragment>;
    }
    return landmark ? (
      <View role="main" style={styles.fill}>
        {content}
      </View>
    ) : (
      content
    );
  }
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});

// For a navigator's `screenLayout`: every screen of the group in its own boundary.
export function screenInBoundary(english = false) {
  function ScreenLayout({ children }: { children: ReactNode }) {
    return (
      <InertUnlessFocused fill>
        <ScreenErrorBoundary english={english}>{children}</ScreenErrorBoundary>
      </InertUnlessFocused>
    );
  }
  return ScreenLayout;
}

// The root layout's boundary: it stands outside every provider, so it brings its own theme.
export function RootErrorView({ retry }: { error: Error; retry: () => Promise<void> }) {
  let english = false;
  try {
    english = !isUserIranian();
  } catch {
    // An unreadable locale leaves the Persian wording.
  }
  return (
    <ThemeProvider>
      <ErrorView
        message={english ? RENDER_ERROR_TEXT_EN : RENDER_ERROR_TEXT}
        onRetry={() => void retry()}
        english={english}
      />
    </ThemeProvider>
  );
}
