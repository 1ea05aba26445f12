import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ForeignSessionScreenRoute() {
  return <PlaceholderScreen name="ForeignSessionScreen" english />;
}
