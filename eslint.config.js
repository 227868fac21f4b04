// The check of the program's own page scripts (res/js), run by scripts/lint-scripts.sh.
//
// The page scripts are classic scripts that share one window: what one declares at its top
// level, the others call. A page is a script that no other script requires, with what its
// ".requires" list loads, followed through. So that a misspelt or missing name is still
// found, a script may use, besides the browser's and jQuery's names and the bridge objects,
// only the top-level names declared on every page it is loaded into; a name it takes from
// elsewhere (a script that a page's HTML loads before it) is named in a "/* global */"
// comment. A top-level name that another script uses counts as used; one that only the
// program calls (evaluateJavaScript, an HTML attribute) is named in an "/* exported */"
// comment.
"use strict";

const espree = require("espree");
const fs = require("fs");
const globals = require("globals");
const path = require("path");

const SCRIPTS = "res/js";
const SCRIPT_DIR = path.join(__dirname, SCRIPTS);
const ECMA_VERSION = 5;

// The browser's names, less one that the web engine has not and a script declares for itself.
const { currentFrame: _, ...BROWSER } = globals.browser;

// The objects the program puts into the window of its pages (addToJavaScriptWindowObject).
const BRIDGES = ["bridge", "richtextBridge", "propertyBridge", "panelManagerBridge",
    "metricsBridge"];

// A caught error need not be used: the scripts' language has no catch without a name.
const UNUSED = { caughtErrors: "none" };

// The libraries a ".requires" list may name, and the names they declare.
const LIBRARIES = {
    ":/codemirror/codemirror/lib/codemirror.js": ["CodeMirror"],
};

// ":/js/js/common.js" -> "common.js", for the program's own scripts.
function scriptName(resource) {
    const match = /^:\/js\/js\/([^/]+\.js)$/.exec(resource.trim());
    return match && fs.existsSync(path.join(SCRIPT_DIR, match[1])) ? match[1] : null;
}

function requiresOf(name) {
    const list = path.join(SCRIPT_DIR, name + ".requires");
    if (!fs.existsSync(list))
        return [];
    return fs.readFileSync(list, "utf8").split("\n").map(line => line.trim()).filter(Boolean);
}

function parse(name) {
    const source = fs.readFileSync(path.join(SCRIPT_DIR, name), "utf8");
    return espree.parse(source, { ecmaVersion: ECMA_VERSION, sourceType: "script",
        tokens: true });
}

// The names a script declares at its top level.
function declaredNames(program) {
    const names = [];
    for (const statement of program.body) {
        if (statement.type === "FunctionDeclaration")
            names.push(statement.id.name);
        else if (statement.type === "VariableDeclaration")
            statement.declarations.forEach(declaration => names.push(declaration.id.name));
    }
    return names;
}

const scripts = fs.readdirSync(SCRIPT_DIR).filter(name => name.endsWith(".js")).sort();
const programs = new Map(scripts.map(name => [name, parse(name)]));
const declared = new Map(scripts.map(name => [name, declaredNames(programs.get(name))]));
const identifiers = new Map(scripts.map(name => [name, new Set(programs.get(name).tokens
    .filter(token => token.type === "Identifier").map(token => token.value))]));

// A page: a script that no other script requires, with everything its list loads, followed
// through; the entries are script names and library resources.
function page(name, entries = new Set()) {
    entries.add(name);
    for (const resource of requiresOf(name)) {
        const entry = scriptName(resource) || resource;
        if (!entries.has(entry))
            page(entry, entries);
    }
    return entries;
}
const required = new Set(scripts.flatMap(name => requiresOf(name).map(scriptName)));
const pages = scripts.filter(name => !required.has(name)).map(name => page(name));

// What a script may use of the others: the names declared on every page it is loaded into,
// less its own.
function pageNames(name) {
    const namesOf = entries => new Set([...entries].flatMap(
        entry => declared.get(entry) || LIBRARIES[entry] || []));
    const shared = pages.filter(entries => entries.has(name)).map(namesOf);
    const own = new Set(declared.get(name));
    return [...shared[0]].filter(
        found => !own.has(found) && shared.every(names => names.has(found)));
}

function usedByOthers(name) {
    return declared.get(name).filter(declaredName => scripts.some(
        other => other !== name && identifiers.get(other).has(declaredName)));
}

function asGlobals(names, access) {
    return Object.fromEntries(names.map(name => [name, access]));
}

module.exports = [
    {
        files: [`${SCRIPTS}/*.js`],
        languageOptions: {
            ecmaVersion: ECMA_VERSION,
            sourceType: "script",
            globals: { ...BROWSER, ...globals.jquery, ...asGlobals(BRIDGES, "readonly") },
        },
        linterOptions: { reportUnusedDisableDirectives: "error" },
        rules: {
            "no-undef": "error",
            "no-redeclare": "error",
            "no-unused-vars": ["error", UNUSED],
        },
    },
    ...scripts.map(name => {
        const shared = usedByOthers(name);
        const unused = shared.length ? { ...UNUSED, varsIgnorePattern: `^(${shared.join("|")})$` }
                                     : UNUSED;
        return {
            files: [`${SCRIPTS}/${name}`],
            languageOptions: { globals: asGlobals(pageNames(name), "writable") },
            rules: { "no-unused-vars": ["error", unused] },
        };
    }),
];
