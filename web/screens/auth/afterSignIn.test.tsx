import { act, render } from '@testing-library/react';
import { ExpoRoot, Stack } from 'expo-router';
import { Tabs } from 'expo-router/js-tabs';
import { store, storeRef } from 'expo-router/build/global-state/store';
import { inMemoryContext } from 'expo-router/build/testing-library/context-stubs';
import { Text } from 'react-native';

import { isOnAuthScreen } from './afterSignIn';

// The app's route shape: the tabs and the auth folder, each a navigator inside the root stack.
const stub = (name: string) => () => <Text>{`screen:${name}`}</Text>;
const ROUTES = {
  _layout: () => <Stack screenOptions={{ headerShown: false }} />,
  '(tabs)/_layout': () => <Tabs screenOptions={{ headerShown: false }} />,
  '(tabs)/index': stub('(tabs)/index'),
  '(tabs)/profile': stub('(tabs)/profile'),
  'auth/_layout': () => <Stack screenOptions={{ headerShown: false }} />,
  'auth/forgot-password': stub('auth/forgot-password'),
  'auth/sign-in': stub('auth/sign-in'),
  'auth/sign-up': stub('auth/sign-up'),
  'auth/verify-otp': stub('auth/verify-otp'),
  'course/[id]': stub('course/[id]'),
};

beforeEach(() => {
  storeRef.current.routeInfo = undefined;
});

// Read from the router's own state, as the screens do.
it.each([
  ['/auth/sign-in', true],
  ['/auth/sign-up', true],
  ['/auth/verify-otp?phone=09121111111', true],
  ['/auth/forgot-password', true],
  ['/', false],
  ['/profile', false],
  ['/course/12', false],
])('at %s the user is on an auth screen: %p', async (location, expected) => {
  render(<ExpoRoot context={inMemoryContext(ROUTES)} location={location} />);
  await act(async () => {});
  expect(isOnAuthScreen(store.navigationRef.getRootState())).toBe(expected);
});

it('takes the last route of a state the router has not completed', () => {
  const partial = { routes: [{ name: '(tabs)' }, { name: 'auth', state: { routes: [{ name: 'sign-in' }] } }] };
  expect(isOnAuthScreen(partial)).toBe(true);
  expect(isOnAuthScreen({ index: 0, routes: partial.routes })).toBe(false);
  expect(isOnAuthScreen(undefined)).toBe(false);
});
