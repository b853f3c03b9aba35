// The two classes of a level package's header, as the game's code library declares them. Built on their own into
// Tumblesweet.dll, so that the library that the serialiser names is the game's: "Tumblesweet, Version=0.0.0.0,
// Culture=neutral, PublicKeyToken=null". Built with BOXED_LENGTHS defined, the lengths are declared as objects, as
// another writer might declare them: the formatter then gives each as a record of its own.
using System;

#if BOXED_LENGTHS
using Length = System.Object;
#else
using Length = System.Int64;
#endif

namespace MatchGame {

[Serializable]
public class FileCombineHeader {
  public FileInfo[] files;
  public Length length;
  public string hash;
}

[Serializable]
public class FileInfo {
  public string name;
  public string hash;
  public Length length;
}

}
