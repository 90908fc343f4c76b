// Turns one slab bar into a binary record of the element file. The bar and its end loads are first
// assembled in a memory buffer, hypothesis by hypothesis, and the header and buffer reach the file
// only once everything has been accepted, so a refused bar leaves no partial record. Two module
// variables hold the torsion factor and the shear letter shared by the bars; the environment must
// be read before the first bar, or the defaults 1.0 and 'S' apply.
#define MODULO_FUENTE "losasst (DORVALE)"

#include "losasst.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "buffers.h"
#include "frbahinc.h"
#include "frtipos.h"
#include "lcrechazo.h"
#include "lcsst.h"
#include "losanud.h"
#include "plat_proceso.h"

double s_factTorBarras = 1.0;
char s_defACorteBarras = 'S';

void lc_lee_entorno_barras_sst(void)
{
    // Restored first, so a later call with the variable unset doesn't keep an earlier factor.
    s_factTorBarras = 1.0;
    const char *v = plat_entorno("COEFMULTTOR");
    if (v != NULL) {
        char *fin = NULL;
        errno = 0;
        const double t = strtod(v, &fin);
        // An empty text or one without a number leaves fin at v, and "0.5x" leaves it on the x.
        // The range is tested in negated form because NaN fails both comparisons and so is refused
        // too.
        if (fin == v || *fin != '\0' || errno == ERANGE || !(t > 0. && t <= 1.))
            lc_rechaza(LC_RECHAZO_DATOS,
                       "COEFMULTTOR = \"%s\": el coeficiente de la rigidez a torsi\xA2n de las barras de losa es un "
                       "n\xA3mero mayor que 0 y no mayor que 1",
                       v);
        s_factTorBarras = t;
    }
    s_defACorteBarras = plat_entorno_definido("MINDLIN_NO") ? 'N' : 'S';
}

// The kind (1 to 5) of solver hypothesis h: the block of the real static
// hypotheses it is first listed in; 0 when it is none of them.
static int tipo_hipotesis(uint16_t h, const DatosObra *d)
{
    // Runs on across the kinds, since indiceH lists their blocks one after another. With numTipos
    // {1, 0, 1} and indiceH {0, 1}, hypothesis 1 is met at i = 1 while k = 2, so its kind is 3.
    uint32_t i = 0;
    for (int k = 0; k < GEN_NUM_TIPOS; k++)
        for (uint16_t j = 0; j < d->numTipos[k]; j++, i++)
            if (i < d->numHipotesisRealEstaticas && i < d->indiceH.size() && d->indiceH[i] == h) return k + 1;
    return 0;
}

void lc_graba_barra_sst(uint32_t n_origen, uint32_t n_extremo, uint32_t n_parte, double xorg, double yorg, double dxorg,
                        double dyorg, double xext, double yext, double dxext, double dyext, double z, double b, double h,
                        double modulo_balasto, double E, double factRigidez, double factEmpOrg, double factEmpExt,
                        const double *carga_origen, const double *carga_extremo, const double *carga_un_tercio,
                        const double *carga_dos_tercios, const double *fb, const DatosObra *hipotesis,
                        double permanencia)
{
    const uint16_t H = s_numHipotesisFrontEstaticas;
    const BOOL conModos = hipotesis->numModos != 0 ? CIERTO : FALSO;
    fr_buffer_t buf;
    fr_buffer_inicia(&buf);
    fr_buffer_crea(&buf, FR_TAM_REGISTRO_MAX, 'E');
    BOOL bien = fr_graba_barra_losa(&buf, 0, NULL, xorg, yorg, dxorg, dyorg, xext, yext, dxext, dyext, z, E, 0.2,
                                    factRigidez, s_factTorBarras, s_defACorteBarras, factEmpOrg, factEmpExt, 'S', b, h,
                                    modulo_balasto, CIERTO, FALSO, 1);
    fr_inicio_cargas(&buf);
    // A failed write ends the loop through bien; the refusal comes after it.
    for (uint16_t hip = 0; bien && hip < H; hip++) {
        double coefPerm = 1.0;
        if (conModos) {
            const int tipo = tipo_hipotesis(hip, hipotesis);
            if (tipo == 0)
                lc_rechaza(LC_RECHAZO_FICHERO, "La hip\xA2tesis %u no es una hip\xA2tesis est\xA0tica de la obra",
                           (unsigned)(hip + 1));
            if (tipo == 2) coefPerm = permanencia;
            else if (tipo >= 3) {
                coefPerm = 0.0;
                if (carga_origen[hip] != 0. || carga_extremo[hip] != 0. ||
                    (carga_un_tercio != NULL && carga_un_tercio[hip] != 0.) ||
                    (carga_dos_tercios != NULL && carga_dos_tercios[hip] != 0.))
                    lc_rechaza(LC_RECHAZO_FICHERO,
                               "La barra de losa %u-%u lleva carga en la hip\xA2tesis %u, que es de tipo %d",
                               (unsigned)n_origen, (unsigned)n_extremo, (unsigned)(hip + 1), tipo);
            }
        }
        // Nine values a hypothesis, so fb must hold 9 * H of them; hypothesis 2 starts at fb[18].
        const double *f = fb + 9 * (size_t)hip;
        const double *perm = conModos ? &coefPerm : NULL;
        if (f[0] != 0. || f[1] != 0. || f[2] != 0.) bien = fr_graba_carga_origen_simple(&buf, hip, perm, f[0], f[1], f[2]);
        if (bien && (f[3] != 0. || f[4] != 0. || f[5] != 0.))
            bien = fr_graba_carga_extremo_simple(&buf, hip, perm, f[3], f[4], f[5]);
        // Only origin and end loads are written, so a value here would otherwise vanish from the
        // record.
        if (f[6] != 0. || f[7] != 0. || f[8] != 0.)
            lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: carga en la parte de la barra %u-%u",
                       (unsigned)n_origen, (unsigned)n_extremo);
    }
    fr_fin_cargas(&buf);
    if (!bien || buf.bytes_escr > FR_TAM_REGISTRO_MAX) {
        fr_buffer_libera(&buf);
        lc_rechaza(LC_RECHAZO_FICHERO, "La barra de losa %u-%u no se puede escribir (%g x %g, E %g)",
                   (unsigned)n_origen, (unsigned)n_extremo, b, h, E);
    }
    // The DOF header precedes the element bytes in the record, so these two calls can't be
    // swapped.
    lc_graba_gdl_sst(3, n_origen, n_extremo, n_parte);
    lc_graba_bytes_sst(buf.buf_escr, (size_t)buf.bytes_escr);
    fr_buffer_libera(&buf);
}
