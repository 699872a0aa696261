/* The one FreeType module the game uses in the browser: the Windows bitmap font driver. */
FT_USE_MODULE(FT_Driver_ClassRec, winfnt_driver_class)
