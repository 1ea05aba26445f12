import { act, render, screen } from '@testing-library/react';
import { Text } from 'react-native';

import type { HomeContent } from '@/services/home';
import { useHomeContent } from './useHomeContent';

type AuthState = { user: { id: number; name: string } | null; loading: boolean };
let mockAuth: AuthState = { user: null, loading: true };
jest.mock('@/providers/AuthProvider', () => ({ useAuth: () => mockAuth }));

// Each load waits until the test settles it.
const mockLoads: { signedIn: boolean; resolve: (content: HomeContent) => void; reject: (error: Error) => void }[] = [];
jest.mock('@/services/home', () => ({
  getHomeContent: (signedIn: boolean) =>
    new Promise((resolve, reject) => mockLoads.push({ signedIn, resolve, reject })),
}));

const content = (library: number | null): HomeContent => ({
  banners: [],
  categories: [],
  featuredCourses: [],
  library: library === null ? null : { myCourses: library, onlineCourses: library, packages: 0, courses: [] },
  partialFailure: false,
});

function Probe() {
  const home = useHomeContent();
  const state = home.loading ? 'loading' : home.error ? 'error' : `library ${home.content.library?.myCourses ?? 'none'}`;
  return <Text testID="state">{state}</Text>;
}

const shown = () => screen.getByTestId('state').textContent;

beforeEach(() => {
  mockLoads.length = 0;
  mockAuth = { user: null, loading: true };
});

describe('useHomeContent', () => {
  it('waits for the signed-in state, then loads as the current user', async () => {
    const view = render(<Probe />);
    expect(mockLoads).toHaveLength(0);
    mockAuth = { user: { id: 1, name: 'a' }, loading: false };
    view.rerender(<Probe />);
    expect(mockLoads.map((l) => l.signedIn)).toEqual([true]);
    await act(async () => mockLoads[0].resolve(content(2)));
    expect(shown()).toBe('library 2');
  });

  it("never shows a signed-out user the library of a load that started before the sign-out", async () => {
    mockAuth = { user: { id: 1, name: 'a' }, loading: false };
    const view = render(<Probe />);
    mockAuth = { user: null, loading: false };
    view.rerender(<Probe />);
    expect(mockLoads.map((l) => l.signedIn)).toEqual([true, false]);

    await act(async () => mockLoads[1].resolve(content(null)));
    expect(shown()).toBe('library none');
    await act(async () => mockLoads[0].resolve(content(7)));
    expect(shown()).toBe('library none');
  });

  it('an older load that fails late neither shows the error nor ends the newer load', async () => {
    mockAuth = { user: { id: 1, name: 'a' }, loading: false };
    const view = render(<Probe />);
    mockAuth = { user: { id: 2, name: 'b' }, loading: false };
    view.rerender(<Probe />);
    await act(async () => mockLoads[0].reject(new Error('HOME_CONTENT_UNAVAILABLE')));
    expect(shown()).toBe('loading');
    await act(async () => mockLoads[1].resolve(content(5)));
    expect(shown()).toBe('library 5');
  });
});
