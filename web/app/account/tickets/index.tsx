import { TicketsScreen } from '@/screens/tickets/TicketsScreen';

export default function TicketsScreenRoute() {
  return <TicketsScreen />;
}
