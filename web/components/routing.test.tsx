import { act, fireEvent, render, screen } from '@testing-library/react';
import { ExpoRoot, router, Stack } from 'expo-router';
import { storeRef } from 'expo-router/build/global-state/store';
import { inMemoryContext } from 'expo-router/build/testing-library/context-stubs';
import type { ReactNode } from 'react';
import { Text } from 'react-native';
import ForeignLayout from '@/app/(foreign)/_layout';
import TabsLayout from '@/app/(tabs)/_layout';
import NotFoundScreen from '@/app/+not-found';
import RootLayout from '@/app/_layout';
import IndexRedirect from '@/app/index';
import { isUserIranian } from '@/theme/audience';
import { PersianOnly } from './PersianOnly';

// Font files are not bundled under jest; the layout only needs to know they are ready.
jest.mock('expo-font', () => ({
  ...jest.requireActual('expo-font'),
  useFonts: jest.fn(() => [true, null]),
  isLoaded: () => true,
  loadAsync: async () => {},
}));
jest.mock('@/theme/audience', () => ({ isUserIranian: jest.fn(() => true) }));
jest.mock('@/components/PaymentReturnHandler', () => ({ PaymentReturnHandler: () => null }));
jest.mock('@/providers/AudioProvider', () => ({
  AudioProvider: ({ children }: { children: ReactNode }) => children,
}));
const mockAuth = { user: null as { id: number } | null, loading: false, validateSession: jest.fn(async () => true) };
jest.mock('@/providers/AuthProvider', () => ({
  AuthProvider: ({ children }: { children: ReactNode }) => children,
  useAuth: () => mockAuth,
}));

const audience = isUserIranian as jest.MockedFunction<typeof isUserIranian>;
const fonts = jest.requireMock('expo-font').useFonts as jest.Mock;

const screenStub = (name: string) => () => <Text>{`screen:${name}`}</Text>;
const persianStub = (name: string) => () => (
  <PersianOnly>
    <Text>{`screen:${name}`}</Text>
  </PersianOnly>
);

const ROUTE_FILES = {
  _layout: RootLayout,
  index: IndexRedirect,
  '+not-found': NotFoundScreen,
  '(tabs)/_layout': TabsLayout,
  '(foreign)/_layout': ForeignLayout,
  ...Object.fromEntries(
    ['(foreign)/index', '(foreign)/courses', '(foreign)/blogs', '(foreign)/contact'].map((r) => [r, screenStub(r)]),
  ),
  ...Object.fromEntries(
    ['(tabs)/index', '(tabs)/courses', '(tabs)/shop', '(tabs)/my-courses', '(tabs)/profile', '(tabs)/blogs'].map((r) => [
      r,
      screenStub(r),
    ]),
  ),
  ...Object.fromEntries(
    [
      'search',
      'document',
      'exam/[courseId]',
      'teachers/index',
      'teachers/[id]',
      'blog/[id]',
      'info/[page]',
      'session/[id]',
      'foreign-blog/[id]',
      'foreign-course/[id]',
      'foreign-session/[id]',
      'account/certificates',
      'account/notifications',
      'account/orders',
      'account/shop-orders',
      'account/shop-orders/[id]',
      'account/tickets/index',
      'account/tickets/new',
      'account/tickets/[id]',
    ].map((r) => [r, screenStub(r)]),
  ),
  ...Object.fromEntries(
    ['cart', 'checkout', 'course/[id]', 'product/[id]', 'account/edit-profile', 'account/change-password'].map((r) => [
      r,
      persianStub(r),
    ]),
  ),
  'auth/_layout': () => <Stack screenOptions={{ headerShown: false }} />,
  ...Object.fromEntries(['auth/sign-in', 'auth/sign-up', 'auth/verify-otp', 'auth/forgot-password'].map((r) => [r, screenStub(r)])),
};

// Keys in file-name order, as the bundler's route context lists them.
const ROUTES = Object.fromEntries(Object.entries(ROUTE_FILES).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));

async function open(location: string) {
  render(<ExpoRoot context={inMemoryContext(ROUTES)} location={location} />);
  await act(async () => {});
}

beforeEach(() => {
  // Each case is a fresh start: forget the route the previous case ended on,
  // which the router otherwise uses to prefer that route's group.
  storeRef.current.routeInfo = undefined;
  audience.mockReturnValue(true);
  fonts.mockReturnValue([true, null]);
  mockAuth.user = null;
  mockAuth.loading = false;
  mockAuth.validateSession.mockClear();
});

describe('routing at a fresh start', () => {
  it.each([
    [true, '/', 'screen:(tabs)/index'],
    [false, '/', 'screen:(foreign)/index'],
    [true, '/courses', 'screen:(foreign)/courses'],
    [false, '/courses', 'screen:(foreign)/courses'],
    [true, '/(tabs)/courses', 'screen:(tabs)/courses'],
    [true, '/blogs', 'screen:(foreign)/blogs'],
    [true, '/teachers', 'screen:teachers/index'],
    [true, '/account/tickets', 'screen:account/tickets/index'],
    [false, '/cart', 'screen:(foreign)/index'],
    [false, '/course/12', 'screen:(foreign)/index'],
    [false, '/(tabs)/shop', 'screen:(foreign)/index'],
    [true, '/index.html', 'صفحه پیدا نشد'],
  ])('iranian=%p at %s shows %s', async (iranian, location, expected) => {
    audience.mockReturnValue(iranian);
    await open(location);
    expect(await screen.findByText(expected)).toBeTruthy();
  });

  it('resolves "/courses" inside the Persian tab group to the Persian courses tab', async () => {
    await open('/(tabs)/shop');
    await act(async () => router.push('/courses'));
    expect(await screen.findByText('screen:(tabs)/courses')).toBeTruthy();
  });

  it('shows the loading view at "/" while the signed-in state loads', async () => {
    mockAuth.loading = true;
    await open('/');
    expect(screen.getByText('در حال دریافت اطلاعات…')).toBeTruthy();
    expect(screen.queryByText('screen:(tabs)/index')).toBeNull();
  });
});

describe('root layout fonts', () => {
  it.each([
    ['while the fonts load', [false, null], false],
    ['once they have loaded', [true, null], true],
    ['with the system font when one fails to load', [false, new Error('font failed')], true],
  ])('draws %s', async (_name, result, draws) => {
    fonts.mockReturnValue(result);
    await open('/document');
    expect(screen.queryByText('screen:document') !== null).toBe(draws);
  });
});

describe('root stack headers', () => {
  it('gives a directly opened course page a back button that opens the Persian courses tab', async () => {
    await open('/course/12');
    expect(screen.getByText('جزئیات دوره')).toBeTruthy();
    fireEvent.click(screen.getByLabelText('بازگشت'));
    await act(async () => {});
    expect(await screen.findByText('screen:(tabs)/courses')).toBeTruthy();
    expect(screen.getByText('مهارتی که لازم داری رو سریعتر پیدا کن.')).toBeTruthy();
  });

  it.each([
    ['/exam/3', 'آزمون پایان دوره'],
    ['/document', 'document'],
  ])('%s has the title %s and no back button', async (location, title) => {
    await open(location);
    expect(screen.getByText(title)).toBeTruthy();
    expect(screen.queryByLabelText('بازگشت')).toBeNull();
  });

  it('names the not-found route in its header', async () => {
    await open('/nowhere/at/all');
    expect(screen.getByText('+not-found')).toBeTruthy();
  });
});

describe('Persian tab group', () => {
  it('draws nothing while the signed-in state loads', async () => {
    mockAuth.loading = true;
    await open('/(tabs)/shop');
    expect(screen.queryByText('screen:(tabs)/shop')).toBeNull();
  });

  it('checks the session once a user is known and not for a signed-out user', async () => {
    await open('/(tabs)/shop');
    expect(screen.getByText('screen:(tabs)/shop')).toBeTruthy();
    expect(mockAuth.validateSession).not.toHaveBeenCalled();
  });

  it('checks the session of a signed-in user', async () => {
    mockAuth.user = { id: 7 };
    await open('/(tabs)/profile');
    expect(mockAuth.validateSession).toHaveBeenCalledTimes(1);
  });

  it('shows the articles tab with its header but focuses no tab button', async () => {
    await open('/(tabs)/blogs');
    expect(screen.getByText('مجله')).toBeTruthy();
    const tabs = ['دورهها', 'دورههای من', 'خانه', 'فروشگاه', 'پروفایل'].map((label) => screen.getByLabelText(label));
    expect(tabs.map((tab) => tab.getAttribute('aria-current'))).toEqual([null, null, null, null, null]);
  });

  it('switches tabs from the bar; pressing the focused one stays', async () => {
    await open('/(tabs)');
    fireEvent.click(screen.getByLabelText('خانه'));
    await act(async () => {});
    expect(screen.getByText('screen:(tabs)/index')).toBeTruthy();
    fireEvent.click(screen.getByLabelText('فروشگاه'));
    await act(async () => {});
    expect(await screen.findByText('screen:(tabs)/shop')).toBeTruthy();
    expect(screen.getByLabelText('فروشگاه').getAttribute('aria-current')).toBe('page');
  });
});
