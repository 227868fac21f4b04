// Stands in for a page script of the comic editor.
