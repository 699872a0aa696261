// The three stored tunes in the note language of the tune player: the opening theme outside
// the house, the mummy's dance and the dog whistle.
#include "content/tables.h"
#include "sound/tunes.h"

// A slow theme in D minor, from a rest of whatever length the player had before.
const char opening_tune[] =
    ".O2L2DFADFABbAGL4FEL2C#EGBbL4AL2.GFEL4D.L1>DD>AABbBbFFGGDDAA<C#C#L4DL2.L1DEF.GAB"
    "b.<C#D.>ABb<C.DEF.GA.ABbABbA.GFE.FD.ABbABbAGFEDEDC#.L2>>D<<A>>D<<F>>D<<A>>D<<D.>"
    ">A<<G>>A<<E>>A<<C#>>A<A.>D<<A>>D<<F>>D<<A>>D<<D.DFADFAGFEL4FAL2BbAGFL4EC#L9DL2.L"
    "1>DD>AABbAGGEEAAAA<C#C#L4DL2.L1<ABbABbAGFEFEDC#.ABbABbA.GFE.DC#.L2>D<A>D<F>D<A>D"
    "<D.>>A<<G>>A<<E>>A<<C#>>A<A.<FEDC#D>AFD.";

// A snake-charmer's figure in E that ends with a cry two octaves up.
const char mummy_tune[] =
    "O3L1EFE.EFG.FE..EFE.EFG#A.G#F..L2D.C.>B.<C.L1<E.DC>BA.B.EFE.L2.>B..<<L3E.";

// Two calls up a fourth and a flourish: the shrill note of the silver whistle.
const char whistle_tune[] = "O2L4G<C>G<CL5EGL2AF#DL9G.";
