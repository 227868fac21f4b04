// The link checks' own check: an object that calls upward and that nothing calls. Linked
// whole, it must fail to link; a check that lets it pass would let any layer's upward call
// pass too.

void storiolaLinkCheckUpwardCall();

void storiolaLinkCheckLowerFunction()
{
    storiolaLinkCheckUpwardCall();
}
