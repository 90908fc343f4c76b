// obrapath.cpp - the folders of a job and the paths of the files in them.
//
// A folder is the job's path with its extension replaced; a file in it is
// the folder, "\" and the name.  Existence is the plain access test of the
// path; creation makes the folder alone (the job's own directory exists,
// since the job is in it).
#define MODULO_FUENTE "obrapath (BASICOS)"
#include "obrapath.h"

#include <string>

#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

#define SALIDA_SIN_CARPETA 2     // exit code when a job folder cannot be made

static const char *const s_extensiones[] = {"DAT", "RES", "TMP", "Q8P"};

// The folder path as a string ("" for NULL arguments, after the checks).
static std::string carpeta(const char *obra, const char *ext_carpeta)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(ext_carpeta);
    if (obra == NULL || ext_carpeta == NULL) return std::string();
    char *c = vdir_cambia_extension(obra, ext_carpeta);
    std::string r = c != NULL ? c : "";
    if (c != NULL) cad_libera(c);
    return r;
}

static std::string base_obra(const char *obra)
{
    char *b = vdir_componentes_ruta(obra, 4);
    std::string r = b != NULL ? b : "";
    if (b != NULL) cad_libera(b);
    return r;
}

static BOOL existe(const std::string &ruta)
{
    return !ruta.empty() && vdir_acceso(ruta.c_str(), 0) == 0 ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- by folder extension

void opath_crea_carpeta(const char *obra, const char *ext_carpeta)
{
    std::string c = carpeta(obra, ext_carpeta);
    if (c.empty() || existe(c)) return;
    if (vdir_mkdir(c.c_str()) != 0)
        aviso_interno_y_salir(SALIDA_SIN_CARPETA, "#1932#", CIERTO, c.c_str());
}

char *opath_ruta_fichero(const char *obra, const char *ext_carpeta, const char *fichero, BOOL crear)
{
    std::string c = carpeta(obra, ext_carpeta);
    if (c.empty()) return NULL;
    if (crear) opath_crea_carpeta(obra, ext_carpeta);
    if (fichero != NULL) c += std::string("\\") + fichero;
    return cad_duplica(c.c_str());
}

char *opath_ruta_fichero_obra(const char *obra, const char *ext_carpeta, const char *extension,
                              BOOL crear)
{
    ASERTO_PUNTERO(extension);
    if (extension == NULL) return NULL;
    std::string c = carpeta(obra, ext_carpeta);
    if (c.empty()) return NULL;
    if (crear) opath_crea_carpeta(obra, ext_carpeta);
    c += "\\" + base_obra(obra) + extension;
    return cad_duplica(c.c_str());
}

BOOL opath_existe_fichero(const char *obra, const char *ext_carpeta, const char *fichero)
{
    ASERTO_PUNTERO(fichero);
    std::string c = carpeta(obra, ext_carpeta);
    if (c.empty() || fichero == NULL) return FALSO;
    return existe(c + "\\" + fichero);
}

BOOL opath_existe_fichero_obra(const char *obra, const char *ext_carpeta, const char *extension)
{
    ASERTO_PUNTERO(extension);
    std::string c = carpeta(obra, ext_carpeta);
    if (c.empty() || extension == NULL) return FALSO;
    return existe(c + "\\" + base_obra(obra) + extension);
}

// ---------------------------------------------------------------- by kind

const char *opath_extension_tipo(int tipo)
{
    if (tipo < OPATH_DAT || tipo > OPATH_Q8P) {
        ERROR_INTERNO();
        return NULL;
    }
    return s_extensiones[tipo];
}

char *opath_fichero_tipo(const char *obra, const char *fichero, int tipo)
{
    const char *ext = opath_extension_tipo(tipo);
    return ext != NULL ? opath_ruta_fichero(obra, ext, fichero, CIERTO) : NULL;
}

char *opath_fichero_obra_tipo(const char *obra, const char *extension, int tipo)
{
    const char *ext = opath_extension_tipo(tipo);
    return ext != NULL ? opath_ruta_fichero_obra(obra, ext, extension, CIERTO) : NULL;
}

BOOL opath_existe_fichero_tipo(const char *obra, const char *fichero, int tipo)
{
    const char *ext = opath_extension_tipo(tipo);
    return ext != NULL ? opath_existe_fichero(obra, ext, fichero) : FALSO;
}

BOOL opath_existe_fichero_obra_tipo(const char *obra, const char *extension, int tipo)
{
    const char *ext = opath_extension_tipo(tipo);
    return ext != NULL ? opath_existe_fichero_obra(obra, ext, extension) : FALSO;
}

// ---------------------------------------------------------------- short forms

char *opath_fichero_dat(const char *obra, const char *fichero)
{
    return opath_fichero_tipo(obra, fichero, OPATH_DAT);
}

char *opath_fichero_res(const char *obra, const char *fichero)
{
    return opath_fichero_tipo(obra, fichero, OPATH_RES);
}

char *opath_fichero_tmp(const char *obra, const char *fichero)
{
    return opath_fichero_tipo(obra, fichero, OPATH_TMP);
}

char *opath_fichero_q8p(const char *obra, const char *fichero)
{
    return opath_fichero_tipo(obra, fichero, OPATH_Q8P);
}

char *opath_fichero_obra_dat(const char *obra, const char *extension)
{
    return opath_fichero_obra_tipo(obra, extension, OPATH_DAT);
}

char *opath_fichero_obra_res(const char *obra, const char *extension)
{
    return opath_fichero_obra_tipo(obra, extension, OPATH_RES);
}

char *opath_fichero_obra_tmp(const char *obra, const char *extension)
{
    return opath_fichero_obra_tipo(obra, extension, OPATH_TMP);
}

BOOL opath_existe_fichero_dat(const char *obra, const char *fichero)
{
    return opath_existe_fichero_tipo(obra, fichero, OPATH_DAT);
}

BOOL opath_existe_fichero_tmp(const char *obra, const char *fichero)
{
    return opath_existe_fichero_tipo(obra, fichero, OPATH_TMP);
}

BOOL opath_existe_fichero_obra_tmp(const char *obra, const char *extension)
{
    return opath_existe_fichero_obra_tipo(obra, extension, OPATH_TMP);
}
