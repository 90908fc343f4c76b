// Hollow-core slabs: the pieces laid in 200 panels of about 10 x 8 m whose
// two ends are bevelled (aim: all under 100 ms), then panels of growing
// length to show the laying grows linearly in the pieces; and the
// manufacturers' dialog in its selection mode opened on a library of 500
// types, its tree filled (aim: under 200 ms with the library read).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "alvfab.h"
#include "alvplapa.h"
#include "banco_planta.h"
#include "banco_planta_planos.h"
#include "banco_unidad.h"
#include "convers.h"
#include "dgfabalv.h"
#include "obtalvpl.h"
#include "pafich.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Lays every panel; the best of three rounds, in ms, and the pieces laid.
double laying(const std::vector<panyo_t *> &panyos, long *piezas)
{
    double mejor = 1e300;
    for (int vuelta = 0; vuelta < 3; vuelta++) {
        long n = 0;
        auto a = reloj::now();
        for (panyo_t *pa : panyos) {
            obtAlv_obtiene_placas_panyo(pa);
            n += (long)alvplapa_num_elementos(pa_datos_alveoplaca(pa));
        }
        const double t = ms(a, reloj::now());
        if (t < mejor) mejor = t;
        *piezas = n;
    }
    return mejor;
}

// 10 manufacturers of 50 types each, in the library of code 1.
void escribe_biblioteca(uint16_t norma)
{
    char *b = alveopla_carpeta_biblioteca(norma);
    vdir_crea_directorios((std::string(b) + "\\").c_str());
    alveopla_crea_fichero_fabricantes(norma);
    array_t *fabs = arr_CrearPunteros();
    for (int m = 0; m < 10; m++) {
        fabricante_t *f = alveopla_crea_fabricante();
        char nombre[16];
        snprintf(nombre, sizeof nombre, "FAB%02d", m);
        f->nombre = cad_duplica(nombre);
        f->directorio = cad_duplica(nombre);
        arr_AnyadirPuntero(fabs, f);
        char *carpeta = cad_formato("%s\\%s", b, nombre);
        vdir_crea_directorio_si_no_existe(carpeta);
        cad_libera(carpeta);
        for (int k = 0; k < 50; k++) {
            alveoplaca_t a{};
            alveopla_inicializa(&a);
            char clave[16], texto[32];
            snprintf(clave, sizeof clave, "P%02d%02d", m, k);
            snprintf(texto, sizeof texto, "Placa %d de %s", 20 + k % 11, nombre);
            cad_libera(a.nombre);
            a.nombre = cad_duplica(texto);
            a.normaHorm = norma;
            a.completa = CIERTO;
            a.editable = CIERTO;
            alveopla_graba(&a, f, clave, NULL);
            alveopla_libera_datos(&a);
        }
    }
    alveopla_fabricantes(fabs, CIERTO, norma);
    alveopla_libera_fabricantes(fabs);
    cad_libera(b);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);

    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    std::vector<panyo_t *> panyos;
    for (int j = 0; j < 20; j++)
        for (int i = 0; i < 10; i++) panyos.push_back(banco_panyo_alveoplaca(pl, i * 12.0, j * 10.0, 10.0, 8.0, 0.5));
    long piezas = 0;
    const double t = laying(panyos, &piezas);
    printf("alveoplacas_bench: 200 panels of 10 x 8 m laid in %.1f ms, %ld pieces (aim under 100 ms)\n", t, piezas);

    // Growth: one panel 8 m across and 10 to 160 m long (the same count of
    // pieces, each longer) and 10 m long and 8 to 128 m across.
    printf("alveoplacas_bench: growth across the pieces\n");
    double antes = 0;
    long piezas_antes = 0;
    for (double ancho = 8; ancho <= 128; ancho *= 2) {
        std::vector<panyo_t *> uno = {banco_panyo_alveoplaca(pl, 0, 300 + ancho * 2, 10.0, ancho, 0.5)};
        std::vector<panyo_t *> cien;
        for (int k = 0; k < 100; k++) cien.push_back(uno[0]);
        long n = 0;
        const double tc = laying(cien, &n) / 100;
        n /= 100;
        if (antes > 0)
            printf("  %5.0f m across: %4ld pieces, %.3f ms a laying, x%.2f time for x%.2f pieces\n", ancho, n, tc,
                   tc / antes, (double)n / piezas_antes);
        else printf("  %5.0f m across: %4ld pieces, %.3f ms a laying\n", ancho, n, tc);
        antes = tc;
        piezas_antes = n;
    }

    // The library dialog.
    const uint16_t norma = 1;
    vdefObra.normaHorm = norma;
    escribe_biblioteca(norma);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    conv_carga_textos();
    res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
    double mejor = 1e300;
    uint32_t tipos = 0;
    for (int vuelta = 0; vuelta < 3; vuelta++) {
        auto a = reloj::now();
        array_t *fabs = arr_CrearPunteros();
        alveopla_fabricantes(fabs, FALSO, norma);
        qdlog dlg = dgfabalv_prepara(fabs, DGFABALV_SELECCION, norma);
        const double td = ms(a, reloj::now());
        if (td < mejor) mejor = td;
        tipos = 0;
        for (uint32_t i = 0; i < arr_GetNumElementos(fabs); i++) {
            const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(fabs, i);
            tipos += f->alveoplacas != NULL ? arr_GetNumElementos(f->alveoplacas) : 0;
        }
        if (dlg != NULL) {
            array_t *r = dgfabalv_termina(dlg, FALSO);
            if (r != NULL) alveopla_libera_fabricantes(r);
        } else printf("alveoplacas_bench: the dialog did not open\n");
        alveopla_libera_fabricantes(fabs);
    }
    printf("alveoplacas_bench: library of %u types read and its dialog opened with the tree in %.1f ms (aim under "
           "200 ms)\n",
           tipos, mejor);
    res_ReiniciaModulo();
    conv_libera_textos();
    msg_selecciona_catalogo(NULL, -1);
    pantalla_planta_cierra(&pantalla);
    pl_borra(pl);
    return 0;
}
