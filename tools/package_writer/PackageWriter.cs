// Writes level packages whose headers come from the runtime's own binary formatter, one for each way it can be set to
// write them, and reads a package's header back with the same formatter.
//   PackageWriter.exe write FOLDER   writes the packages into FOLDER
//   PackageWriter.exe read PACKAGE   prints the header of PACKAGE and checks its files against their lengths
using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using FileCombineHeader = MatchGame.FileCombineHeader;
using FileInfo = MatchGame.FileInfo;

static class PackageWriter {
  // What each package holds. File contents follow a rule that the tests write out too: byte k of a file with seed s is
  // (s * 7 + k) % 251.
  struct Entry {
    public string name;
    public int seed;
    public int length;
    public string hash;  // "crc" for the CRC-32 text, "null" for none, "" for an empty text, "same" for the one above.
    public Entry(string name, int seed, int length, string hash) {
      this.name = name;
      this.seed = seed;
      this.length = length;
      this.hash = hash;
    }
  }

  static readonly Entry[] Entries = {
      new Entry("main/1.txt", 1, 40, "crc"),
      new Entry("main/copy of 1.txt", 1, 40, "same"),
      new Entry("/main/2.txt", 2, 300, "crc"),
      new Entry("main/关卡3.txt", 3, 17, "null"),
      new Entry("empty.txt", 4, 0, ""),
      new Entry("big/70000.bin", 5, 70000, "crc"),
      new Entry("ünïcødé/ファイル.txt", 6, 200, "crc"),
      new Entry("a/b/c/deep.json", 8, 129, "null"),
      new Entry("LevelManifest.json", 9, 5, "crc"),
  };

  struct Style {
    public string file;
    public FormatterTypeStyle types;
    public FormatterAssemblyStyle assembly;
    public Style(string file, FormatterTypeStyle types, FormatterAssemblyStyle assembly) {
      this.file = file;
      this.types = types;
      this.assembly = assembly;
    }
  }

#if BOXED_LENGTHS
  // Lengths declared as objects: the formatter writes each as a typed record, in class records with and without types.
  const string Prefix = "boxed-lengths-";
  static readonly Style[] Styles = {
      new Style("types-always", FormatterTypeStyle.TypesAlways, FormatterAssemblyStyle.Simple),
      new Style("types-when-needed", FormatterTypeStyle.TypesWhenNeeded, FormatterAssemblyStyle.Simple),
  };
#else
  const string Prefix = "";
  static readonly Style[] Styles = {
      new Style("types-always-simple", FormatterTypeStyle.TypesAlways, FormatterAssemblyStyle.Simple),
      new Style("types-always-full", FormatterTypeStyle.TypesAlways, FormatterAssemblyStyle.Full),
      new Style("types-when-needed-simple", FormatterTypeStyle.TypesWhenNeeded, FormatterAssemblyStyle.Simple),
      new Style("types-when-needed-full", FormatterTypeStyle.TypesWhenNeeded, FormatterAssemblyStyle.Full),
      new Style("xsd-string-simple", FormatterTypeStyle.XsdString, FormatterAssemblyStyle.Simple),
      new Style("xsd-string-full", FormatterTypeStyle.XsdString, FormatterAssemblyStyle.Full),
      new Style("types-always-xsd-string-simple", FormatterTypeStyle.TypesAlways | FormatterTypeStyle.XsdString,
                FormatterAssemblyStyle.Simple),
      new Style("types-always-xsd-string-full", FormatterTypeStyle.TypesAlways | FormatterTypeStyle.XsdString,
                FormatterAssemblyStyle.Full),
  };
#endif

  static byte[] Contents(int seed, int length) {
    var bytes = new byte[length];
    for (int k = 0; k < length; ++k) bytes[k] = (byte)((seed * 7 + k) % 251);
    return bytes;
  }

  // The reflected CRC-32 of polynomial 0xEDB88320, its bytes most significant first in lowercase hexadecimal.
  static string Crc32Text(byte[] bytes) {
    uint crc = 0xFFFFFFFF;
    foreach (byte b in bytes) {
      crc ^= b;
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return (~crc).ToString("x8");
  }

  static BinaryFormatter Formatter(Style style) {
    var formatter = new BinaryFormatter();
    formatter.TypeFormat = style.types;
    formatter.AssemblyFormat = style.assembly;
    return formatter;
  }

  static void Write(string folder) {
    Directory.CreateDirectory(folder);
    var header = new FileCombineHeader { files = new FileInfo[Entries.Length], length = 0L, hash = null };
    var bodies = new MemoryStream();
    for (int i = 0; i < Entries.Length; ++i) {
      Entry entry = Entries[i];
      byte[] contents = Contents(entry.seed, entry.length);
      string hash = entry.hash == "crc"    ? Crc32Text(contents)
                    : entry.hash == "null" ? null
                    : entry.hash == "same" ? header.files[i - 1].hash  // The same object, so written once.
                                           : "";
      header.files[i] = new FileInfo { name = entry.name, hash = hash, length = (long)contents.Length };
      bodies.Write(contents, 0, contents.Length);
    }
    foreach (Style style in Styles) {
      var headerBytes = new MemoryStream();
      Formatter(style).Serialize(headerBytes, header);
      using (var package = File.Create(Path.Combine(folder, Prefix + style.file + ".levels"))) {
        package.Write(BitConverter.GetBytes(headerBytes.Length), 0, 8);  // Little-endian on every machine it runs on.
        headerBytes.WriteTo(package);
        bodies.WriteTo(package);
      }
      Console.WriteLine("{0}{1}.levels: header of {2} bytes", Prefix, style.file, headerBytes.Length);
    }
  }

  static string Shown(string text) { return text == null ? "null" : "\"" + text + "\""; }

  static int Read(string file) {
    using (var package = File.OpenRead(file)) {
      var prefix = new byte[8];
      if (package.Read(prefix, 0, 8) != 8) throw new EndOfStreamException("no header length");
      long headerLength = BitConverter.ToInt64(prefix, 0);
      var headerBytes = new byte[headerLength];
      if (package.Read(headerBytes, 0, headerBytes.Length) != headerBytes.Length)
        throw new EndOfStreamException("the header ends early");
      var header = (FileCombineHeader)new BinaryFormatter().Deserialize(new MemoryStream(headerBytes));
      Console.WriteLine("header: {0} bytes, length {1}, hash {2}, {3} files", headerLength, header.length,
                        Shown(header.hash), header.files.Length);
      int wrong = 0;
      foreach (FileInfo entry in header.files) {
        var contents = new byte[(long)entry.length];
        int read = package.Read(contents, 0, contents.Length);
        string crc = Crc32Text(contents);
        bool matches = read == contents.Length && (entry.hash == null || entry.hash == "" || entry.hash == crc);
        if (!matches) ++wrong;
        Console.WriteLine("  name {0}, hash {1}, length {2}: {3}", Shown(entry.name), Shown(entry.hash), entry.length,
                          matches ? "body matches" : "BODY DIFFERS (crc " + crc + ")");
      }
      long left = package.Length - package.Position;
      Console.WriteLine("bytes after the last file: {0}", left);
      return wrong == 0 && left == 0 ? 0 : 1;
    }
  }

  static int Main(string[] args) {
    Console.OutputEncoding = new UTF8Encoding(false);
    if (args.Length == 2 && args[0] == "write") {
      Write(args[1]);
      return 0;
    }
    if (args.Length == 2 && args[0] == "read") return Read(args[1]);
    Console.Error.WriteLine("usage: PackageWriter.exe write FOLDER | read PACKAGE");
    return 2;
  }
}
