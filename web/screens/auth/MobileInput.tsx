import { AppInput } from '@/components/AppInput';

type Props = { value: string; onChangeText: (text: string) => void; placeholder?: string; onSubmit?: () => void };

// The mobile-number field of the sign-in and sign-up forms, with the page's own
// telephone hints so the browser can offer a saved number.
export function MobileInput({ value, onChangeText, placeholder, onSubmit }: Props) {
  return (
    <AppInput
      label="شماره موبایل"
      accessibilityLabel="شماره موبایل"
      value={value}
      onChangeText={onChangeText}
      keyboardType="phone-pad"
      autoComplete="tel"
      textContentType="telephoneNumber"
      placeholder={placeholder}
      onSubmit={onSubmit}
    />
  );
}
