// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded before a test built for the browser, when Node runs it: Qt's core asks the browser's navigator
// for the user's languages, and Node 20 has none. An Italian browser's answer.
globalThis.navigator ??= { language: "it-IT", languages: ["it-IT", "it"] };
