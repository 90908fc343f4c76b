// moserr.cpp - the error-message file of the floor model (see moserr.h).
#include "moserr.h"

#include "ovt.h"

#include <cstdlib>
#include <cstring>

#include "obra.h"
#include "obramsg.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

#define MODULO_FUENTE "moserr (ceGEN)"

FILE *moe_file = NULL;

/* ---------------------------------------------------------------- the file */

BOOL moe_activo(void)
{
    return !ep2_hay_mostrar_err();
}

char *moe_nombre_fichero(void)
{
    return opath_fichero_res(vdefObra.nombre, MOE_NOMBRE);
}

void moe_abre(void)
{
    if (!moe_activo()) return;
    ASERTO(!moe_file);
    if (moe_file != NULL) return;   // already open: keep it
    char *nombre = moe_nombre_fichero();
    // Update mode keeps what the file already holds, while "wt" would empty it; creation is
    // therefore tried only after the update open has returned NULL.
    moe_file = lc_fopen_si_existe(nombre, "r+t");
    if (moe_file == NULL) moe_file = lc_fopen(nombre, "wt", MODULO_FUENTE, __LINE__);
    cad_libera(nombre);
}

void moe_asigna_fichero(FILE *file)
{
    ASERTO(file && !moe_file);
    if (file == NULL || moe_file != NULL) return;
    // From here on the stream belongs to this module: moe_cierra closes it like one that moe_abre
    // opened.
    moe_file = file;
}

void moe_cierra(void)
{
    ASERTO(moe_file);
    if (moe_file == NULL) return;
    lc_fclose(moe_file);
    moe_file = NULL;
}

/* ---------------------------------------------------------------- writing */

void moe_escribe(const char *txt, BOOL conSalto)
{
    if (!moe_activo()) return;
    ASERTO(txt && moe_file);
    if (txt == NULL || moe_file == NULL) return;
    // A stream opened with "r+" starts at position 0, so without this seek the first message would
    // overwrite the oldest ones.
    lc_fseek(moe_file, 0, SEEK_END);
    int res = fprintf(moe_file, "%s%s", txt, conSalto ? "\r\n" : "");
    ASERTO(res >= 0);
}

void moe_escribe_mensaje(int n, int valor)
{
    if (!moe_activo()) return;
    char clave[16];
    // Sixteen characters hold the key of any int: "#-2147483648#" takes 13 plus the terminator.
    snprintf(clave, sizeof clave, "#%d#", n);
    char *msg = msg_expande(clave);
    const char *texto = msg != NULL ? msg : "";
    // With the longest accepted text, 94 characters, the line has room for a valor of three: 94 +
    // 1 + 3 + 1 and the terminator make 100.
    ASERTO_TEXTO(strlen(texto) < 95, "strlen(msg) < 95");
    char buffer[MOE_TAM_MENSAJE];
    snprintf(buffer, sizeof buffer, "%s %d:", texto, valor);   // cut to the buffer
    msg_libera(msg);
    moe_escribe(buffer, CIERTO);
}

/* ---------------------------------------------------------------- end of the program */

void moe_borra_temporales(void)
{
    ovt_borra_ficheros();
    static const char *const nombres[] = {"ALIVIGAS.TMP", "VIGUETAS.TMP", "ALIVTAS.TMP", NULL};
    const char *voxu = getenv("VOXU");
    char nombre[32];
    // The count covers the NULL slot on purpose: it is not an end mark but stands for the fourth
    // name, which is formatted as VTS00000.TMP.
    for (int i = 0; i < 4; i++) {
        if (nombres[i] != NULL) snprintf(nombre, sizeof nombre, "%s", nombres[i]);
        else snprintf(nombre, sizeof nombre, "VTS%05u.TMP", 0u);
        // The folder is joined without a separator, so the value of VOXU has to end in one.
        char *ruta = cad_formato("%s%s", voxu != NULL ? voxu : "", nombre);
        if (ruta != NULL && vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
        if (ruta != NULL) cad_libera(ruta);
    }
}
