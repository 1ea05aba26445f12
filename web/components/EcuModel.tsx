import { Suspense, lazy, memo, useEffect, useState } from 'react';
import { StyleSheet, View } from 'react-native';

import { usePlaybackActive } from '@/hooks/usePlaybackActive';
import { useTheme } from '@/theme/ThemeProvider';
import { spokenIn } from './a11y/readerOnly';
import { loadEcuModelCanvas } from './ecu/loadEcuModelCanvas';
import { ModelErrorBoundary } from './ecu/ModelErrorBoundary';
import { canCreateWebGlContext } from './ecu/webGl';

// three.js and its loaders come in their own chunk, fetched only when a model is shown.
const EcuModelCanvas = lazy(loadEcuModelCanvas);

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
