// The program of a link check (tests/linkrules/CMakeLists.txt): it uses nothing itself; the
// layer linked whole beside it must find everything it calls in itself and below.

int main()
{
    return 0;
}
