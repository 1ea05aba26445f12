import { act, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { Pressable, Text, View } from 'react-native';

import { spaceActivates, useChoiceGroup } from './useChoiceGroup';

const SIZES = ['small', 'medium', 'large'] as const;
type Size = (typeof SIZES)[number];

function SizePicker({ initial = null, disabled = false }: { initial?: Size | null; disabled?: boolean }) {
  const [size, setSize] = useState<Size | null>(initial);
  const group = useChoiceGroup({ kind: 'radio', keys: SIZES, selected: size, onChoose: setSize, disabled });
  return (
    <View {...group.groupProps} aria-label="size">
      {SIZES.map((value) => (
        <Pressable key={value} {...group.itemProps(value)} aria-label={value}>
          <Text>{value}</Text>
        </Pressable>
      ))}
    </View>
  );
}

const radio = (name: string) => screen.getByRole('radio', { name });

describe('useChoiceGroup', () => {
  it('is one radio group with one Tab stop on the chosen item, else the first', () => {
    const { unmount } = render(<SizePicker />);
    expect(screen.getByRole('radiogroup', { name: 'size' })).toBeTruthy();
    expect(SIZES.map((name) => radio(name).getAttribute('tabindex'))).toEqual(['0', '-1', '-1']);
    expect(SIZES.map((name) => radio(name).getAttribute('aria-checked'))).toEqual(['false', 'false', 'false']);
    unmount();
    render(<SizePicker initial="large" />);
    expect(SIZES.map((name) => radio(name).getAttribute('tabindex'))).toEqual(['-1', '-1', '0']);
    expect(radio('large').getAttribute('aria-checked')).toBe('true');
  });

  it('chooses with Space and moves choice and focus with the arrow keys', () => {
    render(<SizePicker />);
    act(() => radio('small').focus());
    fireEvent.keyDown(radio('small'), { key: ' ' });
    expect(radio('small').getAttribute('aria-checked')).toBe('true');

    // jsdom lays nothing out, so the items read in their written order (right to left).
    fireEvent.keyDown(radio('small'), { key: 'ArrowLeft' });
    expect(radio('medium').getAttribute('aria-checked')).toBe('true');
    expect(document.activeElement).toBe(radio('medium'));
    expect(radio('medium').getAttribute('tabindex')).toBe('0');

    fireEvent.keyDown(radio('medium'), { key: 'ArrowUp' });
    fireEvent.keyDown(radio('small'), { key: 'ArrowUp' });
    expect(radio('large').getAttribute('aria-checked')).toBe('true');
    expect(document.activeElement).toBe(radio('large'));
  });

  it('does nothing while the group is disabled', () => {
    render(<SizePicker disabled />);
    fireEvent.keyDown(radio('small'), { key: ' ' });
    fireEvent.keyDown(radio('small'), { key: 'ArrowDown' });
    expect(SIZES.map((name) => radio(name).getAttribute('aria-checked'))).toEqual(['false', 'false', 'false']);
    expect(radio('small').getAttribute('aria-disabled')).toBe('true');
  });
});

describe('spaceActivates', () => {
  it('presses on Space only, and not while disabled', () => {
    const onPress = jest.fn();
    const { rerender } = render(<Pressable role="checkbox" aria-label="x" {...spaceActivates(onPress)} />);
    fireEvent.keyDown(screen.getByRole('checkbox'), { key: 'a' });
    fireEvent.keyDown(screen.getByRole('checkbox'), { key: ' ' });
    expect(onPress).toHaveBeenCalledTimes(1);
    rerender(<Pressable role="checkbox" aria-label="x" {...spaceActivates(onPress, true)} />);
    fireEvent.keyDown(screen.getByRole('checkbox'), { key: ' ' });
    expect(onPress).toHaveBeenCalledTimes(1);
  });
});
