// The read-only manga design page (manga-template.html): the page's middle is shown when it
// is taller than the view. Bound as a listener: the page runs no handler written into its
// markup.

function scrollToCenter() {
    var difference = document.body.scrollHeight - window.innerHeight;
    if (difference > 0)
        window.scrollTo(0, Math.floor(difference / 2));
}

window.addEventListener("load", scrollToCenter, false);
