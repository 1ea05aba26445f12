// How a chosen or selected control is told to assistive technology. React Native for Web
// drops `accessibilityState`, and a state is only valid ARIA on a role that owns it, so
// every control with such a state takes its role and attributes from here.

export type ChoiceKind =
  // A tab of a tab list: `aria-selected`.
  | 'tab'
  // One choice of a radio group: `aria-checked`.
  | 'radio'
  // An option that can be ticked on its own (several answers): `aria-checked`.
  | 'checkbox'
  // A button that marks where the user is (a tab bar button, the current page number, the
  // shown banner): `aria-current`.
  | 'current'
  // A chip that stays chosen after the press: `aria-pressed`.
  | 'toggle';

export type ChoiceRole = 'tab' | 'radio' | 'checkbox' | 'button';

export interface ChoiceAriaProps {
  role: ChoiceRole;
  'aria-selected'?: boolean;
  'aria-checked'?: boolean;
  'aria-current'?: 'page' | 'true';
  'aria-pressed'?: boolean;
  'aria-disabled'?: true;
}

export interface ChoiceOptions {
  disabled?: boolean;
  // What a `current` button marks: the place in a navigation ("page", the default) or one
  // item of a set ("true", a banner dot).
  current?: 'page' | 'true';
}

export function choiceProps(kind: ChoiceKind, chosen: boolean, options: ChoiceOptions = {}): ChoiceAriaProps {
  const props: ChoiceAriaProps = { role: kind === 'current' || kind === 'toggle' ? 'button' : kind };
  switch (kind) {
    case 'tab':
      props['aria-selected'] = chosen;
      break;
    case 'radio':
    case 'checkbox':
      props['aria-checked'] = chosen;
      break;
    case 'current':
      // A button that is not the current one says nothing: `aria-current="false"` is noise.
      if (chosen) props['aria-current'] = options.current ?? 'page';
      break;
    case 'toggle':
      props['aria-pressed'] = chosen;
      break;
  }
  if (options.disabled) props['aria-disabled'] = true;
  return props;
}

export type GroupKind = 'tab' | 'radio';

export function groupRole(kind: GroupKind): 'tablist' | 'radiogroup' {
  return kind === 'tab' ? 'tablist' : 'radiogroup';
}

export interface ItemBox {
  top: number;
  bottom: number;
  left: number;
}

// The order in which a reader meets the items on screen: rows from the top, and within a row
// from the right on a right-to-left screen. Items whose boxes overlap vertically share a row.
export function readingOrder(boxes: readonly ItemBox[], rtl: boolean): number[] {
  const byTop = boxes.map((_, index) => index).sort((a, b) => boxes[a].top - boxes[b].top || a - b);
  const rows: number[][] = [];
  let rowBottom = -Infinity;
  for (const index of byTop) {
    const box = boxes[index];
    if (rows.length > 0 && box.top < rowBottom - 1) {
      rows[rows.length - 1].push(index);
      rowBottom = Math.max(rowBottom, box.bottom);
    } else {
      rows.push([index]);
      rowBottom = box.bottom;
    }
  }
  const direction = rtl ? -1 : 1;
  return rows.flatMap((row) => row.sort((a, b) => direction * (boxes[a].left - boxes[b].left) || a - b));
}

// The item that an arrow key (or Home, End) moves to from item `from`, wrapping at the ends;
// null for any other key. On a right-to-left screen the left arrow moves forward.
export function arrowTarget(key: string, from: number, boxes: readonly ItemBox[], rtl: boolean): number | null {
  const count = boxes.length;
  if (count === 0) return null;
  const order = readingOrder(boxes, rtl);
  const forward = rtl ? 'ArrowLeft' : 'ArrowRight';
  const backward = rtl ? 'ArrowRight' : 'ArrowLeft';
  const at = Math.max(order.indexOf(from), 0);
  if (key === 'Home') return order[0];
  if (key === 'End') return order[count - 1];
  if (key === 'ArrowDown' || key === forward) return order[(at + 1) % count];
  if (key === 'ArrowUp' || key === backward) return order[(at - 1 + count) % count];
  return null;
}

export function isSpaceKey(key: string): boolean {
  return key === ' ' || key === 'Spacebar';
}
