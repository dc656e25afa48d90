// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later
// KWin's windows, one a line in KWin's log, tab-separated after a tag and the round `giro` (set by the
// caller ahead of this text): internal id, caption as shown, app id, desktop file name, active, the caption
// of the window it is transient for, stacking order, frame geometry x,y,width,height.
// KWin 6 calls the list windowList(); KWin 5 called it clientList().
var finestre = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < finestre.length; i++) {
    var c = finestre[i];
    var g = c.frameGeometry;
    print(["SIDRELLA", giro, String(c.internalId), c.caption, c.resourceClass, c.desktopFileName, c.active,
           c.transientFor ? c.transientFor.caption : "", c.stackingOrder,
           [g.x, g.y, g.width, g.height].join(",")].join("\t"));
}
print("SIDRELLA-FINE\t" + giro);
