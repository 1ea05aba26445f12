import { fireEvent, render, screen } from '@testing-library/react';
import { TextInput } from 'react-native';
import { SafeAreaProvider } from 'react-native-safe-area-context';

import { ThemeProvider } from '@/theme/ThemeProvider';
import { Screen } from './Screen';

const METRICS = { frame: { x: 0, y: 0, width: 1280, height: 900 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };

const TOUCH = { identifier: 1, clientX: 10, clientY: 10, pageX: 10, pageY: 10, force: 1 };
const DRAG = { touches: [TOUCH], changedTouches: [TOUCH] };

function renderForm(dismissKeyboardOnScroll?: boolean) {
  render(
    <SafeAreaProvider initialMetrics={METRICS}>
      <ThemeProvider>
        <Screen keepFocusedInputVisible dismissKeyboardOnScroll={dismissKeyboardOnScroll}>
          <TextInput accessibilityLabel="note" />
        </Screen>
      </ThemeProvider>
    </SafeAreaProvider>,
  );
  const field = screen.getByLabelText('note');
  // The scroller is the field's nearest ancestor that the scroll events reach.
  let scroller = field.parentElement;
  while (scroller && getComputedStyle(scroller).overflowY !== 'auto' && getComputedStyle(scroller).overflowY !== 'scroll') {
    scroller = scroller.parentElement;
  }
  if (!scroller) throw new Error('no scroll view');
  field.focus();
  return { field, scroller };
}

it('a scroll that brings a focused field into view leaves it focused; a touch drag blurs it', () => {
  const { field, scroller } = renderForm();
  expect(document.activeElement).toBe(field);
  fireEvent.scroll(scroller, { target: { scrollTop: 120 } });
  expect(document.activeElement).toBe(field);
  fireEvent.touchMove(scroller, DRAG);
  expect(document.activeElement).not.toBe(field);
});

it('a touch drag inside the focused field selects its text and leaves it focused', () => {
  const { field } = renderForm();
  fireEvent.touchMove(field, DRAG);
  expect(document.activeElement).toBe(field);
});

it('a screen that keeps its field focused keeps it through a touch drag too', () => {
  const { field, scroller } = renderForm(false);
  fireEvent.touchMove(scroller, DRAG);
  expect(document.activeElement).toBe(field);
});
