import { arrowTarget, choiceProps, readingOrder, type ItemBox } from './choiceState';

describe('choiceProps', () => {
  it.each([
    ['tab', true, {}, { role: 'tab', 'aria-selected': true }],
    ['tab', false, {}, { role: 'tab', 'aria-selected': false }],
    ['radio', true, {}, { role: 'radio', 'aria-checked': true }],
    ['radio', false, { disabled: true }, { role: 'radio', 'aria-checked': false, 'aria-disabled': true }],
    ['checkbox', true, {}, { role: 'checkbox', 'aria-checked': true }],
    ['current', true, {}, { role: 'button', 'aria-current': 'page' }],
    ['current', true, { current: 'true' }, { role: 'button', 'aria-current': 'true' }],
    ['current', false, {}, { role: 'button' }],
    ['toggle', true, {}, { role: 'button', 'aria-pressed': true }],
    ['toggle', false, {}, { role: 'button', 'aria-pressed': false }],
  ] as const)('%s chosen=%s %j', (kind, chosen, options, expected) => {
    expect(choiceProps(kind, chosen, options)).toEqual(expected);
  });

  it('never puts a state on a role that does not own it', () => {
    const owners: Record<string, string[]> = {
      'aria-selected': ['tab'],
      'aria-checked': ['radio', 'checkbox'],
      'aria-current': ['button'],
      'aria-pressed': ['button'],
    };
    for (const kind of ['tab', 'radio', 'checkbox', 'current', 'toggle'] as const) {
      const props = choiceProps(kind, true) as unknown as Record<string, unknown>;
      for (const [attribute, roles] of Object.entries(owners)) {
        if (attribute in props) expect(roles).toContain(props.role);
      }
    }
  });
});

const box = (top: number, left: number, height = 40): ItemBox => ({ top, bottom: top + height, left });

describe('reading order and arrow keys', () => {
  // Three items in one row, written first to last; on a Persian screen the first is rightmost.
  const rtlRow = [box(0, 200), box(0, 100), box(4, 0, 32)];
  const ltrRow = [box(0, 0), box(0, 100), box(0, 200)];
  const stack = [box(0, 0), box(50, 0), box(100, 0)];
  // A wrapped right-to-left grid: two rows of two.
  const grid = [box(0, 100), box(0, 0), box(50, 100), box(50, 0)];

  it('reads rows from the top and each row in the screen direction', () => {
    expect(readingOrder(rtlRow, true)).toEqual([0, 1, 2]);
    expect(readingOrder(ltrRow, false)).toEqual([0, 1, 2]);
    expect(readingOrder(grid, true)).toEqual([0, 1, 2, 3]);
    // A row laid out backwards in the markup still reads as it is drawn.
    expect(readingOrder([box(0, 0), box(0, 100)], true)).toEqual([1, 0]);
  });

  it.each([
    ['rtl row: left moves forward', rtlRow, true, 'ArrowLeft', 0, 1],
    ['rtl row: right moves back and wraps', rtlRow, true, 'ArrowRight', 0, 2],
    ['rtl row: left wraps at the end', rtlRow, true, 'ArrowLeft', 2, 0],
    ['ltr row: right moves forward', ltrRow, false, 'ArrowRight', 1, 2],
    ['ltr row: left moves back', ltrRow, false, 'ArrowLeft', 1, 0],
    ['stack: down moves forward', stack, true, 'ArrowDown', 0, 1],
    ['stack: up wraps to the last', stack, true, 'ArrowUp', 0, 2],
    ['grid: left crosses into the next row', grid, true, 'ArrowLeft', 1, 2],
    ['Home', grid, true, 'Home', 3, 0],
    ['End', grid, true, 'End', 0, 3],
  ] as const)('%s', (_name, boxes, rtl, key, from, to) => {
    expect(arrowTarget(key, from, boxes, rtl)).toBe(to);
  });

  it('ignores other keys and empty groups', () => {
    expect(arrowTarget('a', 0, stack, true)).toBeNull();
    expect(arrowTarget('Enter', 0, stack, true)).toBeNull();
    expect(arrowTarget('ArrowDown', 0, [], true)).toBeNull();
  });
});
