import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function InfoPageScreenRoute() {
  return <PlaceholderScreen name="InfoPageScreen" />;
}
