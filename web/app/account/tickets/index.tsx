import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function TicketsScreenRoute() {
  return <PlaceholderScreen name="TicketsScreen" />;
}
