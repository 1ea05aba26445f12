import { NewTicketScreen } from '@/screens/tickets/NewTicketScreen';

export default function NewTicketScreenRoute() {
  return <NewTicketScreen />;
}
