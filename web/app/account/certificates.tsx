import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function CertificatesScreenRoute() {
  return <PlaceholderScreen name="CertificatesScreen" />;
}
