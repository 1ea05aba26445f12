import { useLocalSearchParams } from 'expo-router';

import { InfoPageScreen } from '@/screens/info/InfoPageScreen';

export default function InfoPageScreenRoute() {
  const { page } = useLocalSearchParams<{ page?: string | string[] }>();
  return <InfoPageScreen page={Array.isArray(page) ? page[0] : page} />;
}
