import type { CourseSection } from '@/services/courseRecords';
import { nodeMetaLine, syllabusEntries } from './syllabusOrder';

const session = (id: number, order: number) => ({ id, order, title: `s${id}`, accessible: true, is_completed: false });
const child = (id: number, order: number): CourseSection => ({ id, order, title: `n${id}` });

const labels = (node: Partial<CourseSection>) =>
  syllabusEntries(node).map((e) => (e.kind === 'session' ? `s${e.session.id}` : `n${e.node.id}`));

describe('syllabusEntries', () => {
  it.each<[string, Partial<CourseSection>, string[]]>([
    [
      'items decide the order; repeats and unknown ids are skipped; leftovers follow, sessions first',
      {
        sessions: [session(3, 2), session(1, 1), session(2, 1)],
        children: [child(20, 2), child(10, 1)],
        items: [
          { type: 'section', id: 20 },
          { type: 'session', id: 3 },
          { type: 'session', id: 3 },
          { type: 'session', id: 99 },
          { type: 'section', id: 3 },
        ],
      },
      ['n20', 's3', 's1', 's2', 'n10'],
    ],
    [
      'without items: sessions by order then id, then children',
      { sessions: [session(5, 2), session(7, 1), session(6, 1)], children: [child(2, 0)] },
      ['s6', 's7', 's5', 'n2'],
    ],
    ['absent lists count as empty', {}, []],
    [
      'any type other than "session" names a child, even a session-like id',
      { sessions: [session(1, 1)], children: [child(1, 1)], items: [{ type: 'pack', id: 1 }, { type: 'session', id: 1 }] },
      ['n1', 's1'],
    ],
    [
      'nulls in the lists are ignored',
      { sessions: [null, session(1, 1)] as never, items: [null, { type: 'session', id: 1 }] as never },
      ['s1'],
    ],
  ])('%s', (_, node, expected) => {
    expect(labels(node)).toEqual(expected);
  });
});

describe('nodeMetaLine', () => {
  const fa = (n: number) => n.toLocaleString('fa-IR');
  it.each([
    ['section', 2, 'بخش · ۲ مورد'],
    ['pack', 0, 'پک'],
    [undefined, 0, 'بخش'],
    ['pack', 12, 'پک · ۱۲ مورد'],
  ])('%s with %d entries', (type, count, expected) => {
    expect(nodeMetaLine(type, count, fa)).toBe(expected);
  });
});
