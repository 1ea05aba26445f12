// Minimal stand-in until the notifications area lands.
// Push messages are not delivered to this application: both operations are
// placeholders that the auth provider calls and that do nothing.
export async function registerPushToken(): Promise<void> {}

export async function configurePushNotifications(): Promise<void> {}
