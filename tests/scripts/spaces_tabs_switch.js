// Opens a text result page in a headless browser, clicks its "Show spaces / tabs" switch twice and checks what
// its text cells show each time: tabs as a guillemet and blanks, spaces as middle dots, then the page as it was.
//   node spaces_tabs_switch.js PAGE.html TAB   (TAB: the em spaces the page writes for a tab; playwright-core on
//   NODE_PATH, as scripts/setup installs it; the browser is $CHROMIUM, else Debian's chromium)
const { chromium } = require('playwright-core');

function fail(message) {
    console.error('spaces_tabs_switch: ' + message);
    process.exitCode = 1;
}

(async () => {
    const page_file = process.argv[2];
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                            args: ['--no-sandbox'] });
    try {
        const page = await browser.newPage();
        await page.goto('file://' + page_file);
        const cells = () => page.$$eval('td.data', (tds) => tds.map((td) => td.innerHTML));
        const texts = () => page.$$eval('td.data', (tds) => tds.map((td) => td.textContent));
        const before = await cells();
        const plain = await texts();
        const tab = Number(process.argv[3]);
        await page.click('#spacestabs');
        const shown = await texts();
        // Each tab's run of em spaces becomes a guillemet and tab - 1 blanks; each no-break space a middle dot.
        let changed = 0;
        for (let i = 0; i < plain.length; ++i) {
            const want = plain[i].replace(/\u00a0/g, '\u00b7').split('\u2003'.repeat(tab))
                                 .join('\u00bb' + '\u00a0'.repeat(tab - 1));
            if (shown[i] !== want)
                fail(`cell ${i} shows ${JSON.stringify(shown[i])}, not ${JSON.stringify(want)}`);
            if (shown[i] !== plain[i])
                ++changed;
        }
        if (!changed)
            fail('the switch changed no cell');
        if (!(await page.isChecked('#spacestabs')))
            fail('the switch does not stay on');
        await page.click('#spacestabs');
        const after = await cells();
        for (let i = 0; i < before.length; ++i)
            if (after[i] !== before[i])
                fail(`cell ${i} is ${JSON.stringify(after[i])} after the second click, not ${JSON.stringify(before[i])}`);
        console.log(`spaces_tabs_switch: ${before.length} cells, ${changed} shown with their blanks`);
    } finally {
        await browser.close();
    }
})().catch((e) => fail(e.stack || String(e)));
