import { useCallback, useRef } from 'react';

import { arrowTarget, choiceProps, groupRole, isSpaceKey, type ChoiceAriaProps, type GroupKind, type ItemBox } from './choiceState';

// The parts of a host element that the keyboard handling needs; on the web a pressable's ref
// is its DOM element.
interface FocusableNode {
  focus?: () => void;
  getBoundingClientRect?: () => ItemBox;
}

interface KeyEventLike {
  key?: string;
  nativeEvent?: { key?: string };
  preventDefault?: () => void;
}

export type ChoiceKey = string | number;

export interface ChoiceGroupOptions<K extends ChoiceKey> {
  kind: GroupKind;
  keys: readonly K[];
  selected: K | null | undefined;
  onChoose: (key: K) => void;
  // The screen's reading direction; Persian screens read from the right.
  rtl?: boolean;
  disabled?: boolean;
}

export interface ChoiceItemProps extends ChoiceAriaProps {
  tabIndex: 0 | -1;
  disabled: boolean;
  onPress: () => void;
  onKeyDown: (event: KeyEventLike) => void;
  ref: (node: unknown) => void;
}

function keyOf(event: KeyEventLike): string {
  return event.key ?? event.nativeEvent?.key ?? '';
}

// Single-choice groups (tab lists, radio groups) as a keyboard user expects them: the group is
// one Tab stop (the chosen item, else the first), Space chooses like Enter, and the arrow keys,
// Home and End move the choice and the focus along the items as they are laid out.
export function useChoiceGroup<K extends ChoiceKey>({
  kind,
  keys,
  selected,
  onChoose,
  rtl = true,
  disabled = false,
}: ChoiceGroupOptions<K>) {
  const nodes = useRef(new Map<K, FocusableNode>());
  const latest = useRef({ keys, onChoose, disabled, rtl });
  latest.current = { keys, onChoose, disabled, rtl };

  const handleKey = useCallback((key: K, event: KeyEventLike) => {
    const { keys: current, onChoose: choose, disabled: off, rtl: readsRtl } = latest.current;
    if (off) return;
    const pressed = keyOf(event);
    if (isSpaceKey(pressed)) {
      event.preventDefault?.();
      choose(key);
      return;
    }
    const boxes = current.map((item) => nodes.current.get(item)?.getBoundingClientRect?.() ?? { top: 0, bottom: 0, left: 0 });
    const target = arrowTarget(pressed, current.indexOf(key), boxes, readsRtl);
    if (target == null) return;
    event.preventDefault?.();
    const next = current[target];
    choose(next);
    nodes.current.get(next)?.focus?.();
  }, []);

  const tabStop = selected != null && keys.includes(selected) ? selected : keys[0];

  // For a group drawn twice (a tab list that also floats over the page): which item holds the
  // focus, and moving the focus onto an item.
  const focusedKey = useCallback((): K | null => {
    if (typeof document === 'undefined') return null;
    for (const [key, node] of nodes.current) if ((node as unknown) === document.activeElement) return key;
    return null;
  }, []);
  const focusItem = useCallback((key: K) => nodes.current.get(key)?.focus?.(), []);

  const itemProps = (key: K): ChoiceItemProps => ({
    ...choiceProps(kind, key === selected, { disabled }),
    tabIndex: key === tabStop && !disabled ? 0 : -1,
    disabled,
    onPress: () => onChoose(key),
    onKeyDown: (event) => handleKey(key, event),
    ref: (node) => {
      if (node) nodes.current.set(key, node as FocusableNode);
      else nodes.current.delete(key);
    },
  });

  return { groupProps: { role: groupRole(kind) }, itemProps, focusedKey, focusItem };
}

// Space presses a lone control whose role the platform does not treat as a button (a check
// box, a tab outside a managed group) the way Enter does.
export function spaceActivates(onPress: () => void, disabled = false) {
  return {
    onKeyDown: (event: KeyEventLike) => {
      if (disabled || !isSpaceKey(keyOf(event))) return;
      event.preventDefault?.();
      onPress();
    },
  };
}
