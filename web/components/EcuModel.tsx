import { Component, Suspense, lazy, memo, useEffect, useState, type ReactNode } from 'react';
import { StyleSheet, View } from 'react-native';

import { usePlaybackActive } from '@/hooks/usePlaybackActive';
import { useTheme } from '@/theme/ThemeProvider';
import { spokenIn } from './a11y/readerOnly';
import { loadEcuModelCanvas } from './ecu/loadEcuModelCanvas';
import { canCreateWebGlContext } from './ecu/webGl';

// three.js and its loaders come in their own chunk, fetched only when a model is shown.
const EcuModelCanvas = lazy(loadEcuModelCanvas);

// A failed chunk or model load, or a renderer that cannot start, removes the model and
// leaves the rest of the screen as it is.
class ModelErrorBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: unknown) {
    console.warn('The 3D model could not be shown:', error);
  }

  render() {
    return this.state.failed ? null : this.props.children;
  }
}

function EcuModelView() {
  const active = usePlaybackActive();
  const { colors } = useTheme();
  // Decided after mount: pre-rendered pages carry no canvas, and the first client
  // render must match them.
  const [canDraw, setCanDraw] = useState(false);
  useEffect(() => setCanDraw(canCreateWebGlContext()), []);

  return (
    // The label names what the box shows, so the box is announced as one picture.
    <View role="img" accessibilityLabel="مدل سهبعدی ECU" {...spokenIn('fa')} style={styles.box} testID="ecu-model">
      {canDraw ? (
        <ModelErrorBoundary>
          <Suspense fallback={null}>
            <EcuModelCanvas active={active} primary={colors.primary} />
          </Suspense>
        </ModelErrorBoundary>
      ) : null}
    </View>
  );
}

/** The turning 3D control unit; takes no properties and fills the box its parent gives it. */
export const EcuModel = memo(EcuModelView);

const styles = StyleSheet.create({
  box: { width: '100%', height: '100%', alignItems: 'center', justifyContent: 'center' },
});
