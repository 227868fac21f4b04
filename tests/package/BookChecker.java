// Checks unpacked book folders with the EPUB checker's own library, all in one Java start:
// the checker spends most of its time compiling its schemas, and does that once per start.
// Run as a single-file program:
//   java -cp /usr/share/java/epubcheck.jar BookChecker.java
// It reads one folder a line from its input; for each it packs the folder the way the
// checker's "--mode exp" does, prints the checker's findings and a summary line
// "Messages: F fatals / E errors / W warnings / I infos", then "BookChecker: done", and
// removes the packed file. It ends when its input ends.

import com.adobe.epubcheck.api.EpubCheck;
import com.adobe.epubcheck.util.Archive;
import com.adobe.epubcheck.util.DefaultReportImpl;

import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;

public class BookChecker {
    public static void main(String[] args) throws Exception {
        BufferedReader input = new BufferedReader(
            new InputStreamReader(System.in, StandardCharsets.UTF_8));
        for (String folder; (folder = input.readLine()) != null;) {
            if (!folder.isEmpty())
                check(new File(folder));
            System.out.println("BookChecker: done");
            System.out.flush();
        }
    }

    private static void check(File folder) {
        File packed = new File(folder.getParentFile(), folder.getName() + ".epub");
        try {
            new Archive(folder.getPath(), true).createArchive(packed);
            DefaultReportImpl report = new DefaultReportImpl(packed.getPath());
            new EpubCheck(packed, report).doValidate();
            System.out.flush();
            System.out.println(String.format("Messages: %d fatals / %d errors / %d warnings"
                    + " / %d infos",
                report.getFatalErrorCount(), report.getErrorCount(),
                report.getWarningCount(), report.getInfoCount()));
        } catch (RuntimeException e) {
            System.out.println("FATAL(BookChecker): " + folder + ": " + e);
        } finally {
            packed.delete();
        }
    }
}
