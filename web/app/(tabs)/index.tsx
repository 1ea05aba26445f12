import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function HomeScreenRoute() {
  return <PlaceholderScreen name="HomeScreen" />;
}
