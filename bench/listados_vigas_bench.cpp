// The beam reinforcement listings at size: a job of 20 groups x 100 frames
// x 6 spans (12,000 span blocks) with its beam results file and its older
// reinforcement file, listed in full (aim: under 2 s) and reduced (aim:
// under 1.5 s) to a file, the same spans read from ARMVIGAS.DAT (aim: under
// 0.5 s), and the opening of the full definition of 68 entries (aim: under
// 5 ms).  The spans come from the older file (SI_BASIC), which holds every
// value the listings print of them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "etv.h"
#include "farmvig.h"
#include "favl.h"
#include "fdl.h"
#include "ilja.h"
#include "iljr.h"
#include "impresio.h"
#include "obra.h"
#include "obrapath.h"
#include "velkconf.h"
#include "prueba_laj.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// The file layout limits these counts: the span numbers of a group take one byte a frame in a
// 256-byte sector, and '0' + k stays a digit only while VANOS is at most 9. The totals printed by
// main are fixed text and must follow any change here.
const int GRUPOS = 20, PORTICOS = 100, VANOS = 6;
const char *const OBRA = "\\OBRAS\\BANCO.Q8E";

// Sector and offset both count from 1 and the high byte goes first: pon16(s, 1, 3, 20) puts 0 in
// byte 2 and 20 in byte 3. s must already have its full size, as nothing here extends it.
void pon16(std::string &s, long sector, int offset, int v)
{
    s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)((v >> 8) & 0xFF);
    s[(size_t)((sector - 1) * 256 + offset)] = (char)(v & 0xFF);
}
void pon8(std::string &s, long sector, int offset, int v) { s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)v; }

// Version 10: groups 0..GRUPOS-1, each of PORTICOS frames of VANOS spans of
// 5 m with top bars at both ends, bottom bars and three stirrup zones.
std::string armvigas()
{
    // One header sector, four sectors a group, then one sector a frame and one a span: 1 + 80 +
    // 2,000 x 7 = 14,081 sectors, 3,604,736 bytes.
    const long tablas = 4L * GRUPOS, sectores = 1 + tablas + (long)GRUPOS * PORTICOS * (1 + VANOS);
    std::string s((size_t)sectores * 256, '\0');
    pon16(s, 1, 1, 10);
    pon16(s, 1, 3, GRUPOS);
    long sector = 1 + tablas + 1;
    for (int g = 0; g < GRUPOS; g++) {
        // Group g fills the first of its four sectors: group 0 sector 2, group 1 sector 6, group
        // 19 sector 78.
        pon16(s, 4L * g + 2, 1, PORTICOS);
        for (int f = 0; f < PORTICOS; f++) {
            pon8(s, 4L * g + 2, 3 + f, VANOS);
            pon8(s, sector, 1, VANOS);
            // Six spans have seven ends, hence the <=. Each end takes eight bytes from offset 25,
            // so the last one (k = 6) starts at 73.
            for (int k = 0; k <= VANOS; k++) {
                pon8(s, sector, 25 + 8 * k, 'P');
                pon8(s, sector, 26 + 8 * k, '0' + k);
                pon8(s, sector, 28 + 8 * k, 8);
                pon16(s, sector, 29 + 8 * k, 30);
                pon16(s, sector, 31 + 8 * k, 30);
            }
            for (int v = 0; v < VANOS; v++) {
                // A frame's spans follow its own sector: the first frame is at 82, its spans at 83
                // to 88, and the next frame at 89.
                const long S = sector + 1 + v;
                pon16(s, S, 1, 500);
                pon8(s, S, 4, 5);
                pon8(s, S, 6, v);
                pon8(s, S, 7, v + 1);
                pon8(s, S, 120, 30);
                pon8(s, S, 121, 60);
                pon8(s, S, 16, 2), pon8(s, S, 17, 1), pon16(s, S, 18, 150);
                pon8(s, S, 28, 2), pon8(s, S, 29, 1), pon16(s, S, 30, 150);
                pon8(s, S, 58, 3), pon8(s, S, 59, 2);
                pon8(s, S, 68, 10), pon8(s, S, 70, 10), pon16(s, S, 71, 100);
                pon8(s, S, 73, 10), pon8(s, S, 75, 10), pon16(s, S, 76, 100);
                pon8(s, S, 78, 12), pon8(s, S, 80, 20);
            }
            sector += 1 + VANOS;
        }
    }
    return s;
}

prueba_tramo_laj_t tramo()
{
    prueba_tramo_laj_t t;
    // Over the seven points the moments go from 0 to -600,000 and the shears from 5,000 to -1,000,
    // through zero at i = 5.
    for (int i = 0; i < 7; i++) {
        t.filas[0][i] = 1000.0f * (i % 3);
        t.filas[3][i] = 2000.0f + 100.0f * i;
        t.momentos[0][i] = -100000.0f * i;
        t.cortantes[0][i] = 5000.0f - 1000.0f * i;
    }
    t.grupos[0][0] = 3000, t.posiciones[0][0] = 0.2f;
    t.pares[2][0] = 300000, t.pares[2][1] = 2.5f;
    return t;
}

void escribe(const BancoUnidad &u, const char *ruta_suite, const std::string &bytes)
{
    char sis[1024];
    // The path arrives in the suite's form and fopen needs the system's, so it is translated
    // first. The folder is created next, since "wb" creates a file but not its folder.
    vdir_ruta_sistema(ruta_suite, sis, sizeof sis);
    std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
    FILE *f = fopen(sis, "wb");
    if (f == NULL) std::abort();
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    (void)u;
}

}   // namespace

int main()
{
    BancoUnidad unidad;
    const std::filesystem::path construida = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN";
    // The recursive copy creates the last folder only, so its parents must exist beforehand. A
    // failed copy throws and ends the run before anything is timed.
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    std::filesystem::copy(construida, unidad.en("usr/VELK/BRALDEN"), std::filesystem::copy_options::recursive);
    Internacional.idioma = 1;
    // Each literal is split after the escape because a hex escape takes every hex digit that
    // follows: in one piece, the 8 or the 12 would become part of it.
    char n0[8] = "\xED" "8", n1[8] = "\xED" "12", n2[8] = "\xED" "16";
    diametro_t diam[3] = {{n0, 8, 0, 0, 0, 0, nullptr}, {n1, 12, 0, 1, 0, 0, nullptr}, {n2, 16, 0, 2, 0, 0, nullptr}};
    serie_diametros_t serie = {3, diam};
    acero_t acero{};
    // DatMater keeps pointers to locals of main, so acero, serie, diam and the three names have to
    // live until the last listing ends.
    DatMater.numAceros = 1, DatMater.acero = &acero, DatMater.numSeries = 1, DatMater.serie = &serie;
    std::filesystem::create_directories(unidad.en("OBRAS"));
    vdefObra.nombre = cad_duplica(OBRA);
    vdefObra.titulo_1 = cad_duplica("Banco");

    // the results file: frame (g, f) at posicion[g][f]
    PruebaLaj laj(7);
    std::vector<std::vector<int32_t>> posicion(GRUPOS, std::vector<int32_t>(PORTICOS));
    // The value returned for each frame is kept because the listing calls need it later.
    // laj.bytes() is taken only once all the frames are in.
    for (int g = 0; g < GRUPOS; g++)
        for (int f = 0; f < PORTICOS; f++) posicion[g][f] = laj.portico(std::vector<prueba_tramo_laj_t>(VANOS, tramo()));
    char *r = opath_fichero_obra_res(OBRA, ".LAJ");
    escribe(unidad, r, laj.bytes());
    cad_libera(r);
    r = fav_nombre_fichero(OBRA);
    escribe(unidad, r, armvigas());
    cad_libera(r);
    setenv("SI_BASIC", "1", 1);

    // One complete listing, from opening the output to closing it. A failed step aborts, so no
    // time is reported for a listing cut short. Frames are numbered from 1 but posicion from 0,
    // hence f - 1; groups count from 0 in both.
    auto lista = [&](BOOL reducido) {
        vimpr_datos_t datos{};
        vimpr_salida_t *salida = vimpr_abre_salida("\\LISTADO.TXT", &datos);
        datos.lineasPag = 100;
        datos.colsLinea = reducido ? 132 : 80;
        fdl_asigna_datos_impresion(&datos);
        if (favl_abre_fichero(OBRA) != 1) std::abort();
        if (!(reducido ? ilja_abre_reducido(salida, FALSO) : ilja_abre(salida, FALSO))) std::abort();
        for (int g = 0; g < GRUPOS; g++) {
            if (reducido) ilja_cabecera_grupo_reducido((int16_t)g, "Planta", 1);
            else ilja_cabecera_grupo((int16_t)g, "Planta", 1);
            for (int f = 1; f <= PORTICOS; f++) {
                const BOOL bien =
                    reducido ? iljr_imprime_portico((int16_t)f, (int16_t)g, posicion[g][f - 1], CIERTO, CIERTO, CIERTO,
                                                    CIERTO, FALSO, FALSO, (int16_t)f)
                             : ilja_imprime_portico((int16_t)f, (int16_t)g, posicion[g][f - 1], CIERTO, CIERTO, CIERTO,
                                                    CIERTO, CIERTO, CIERTO, FALSO, (int16_t)f);
                if (!bien) std::abort();
            }
        }
        ilja_cierra();
        favl_cierra_fichero();
    };
    const banco_tiempos_t completo = banco_mide(3, [&] { lista(FALSO); });
    // Has to be read before the reduced runs, which write to the same LISTADO.TXT.
    const uintmax_t bytes = std::filesystem::file_size(unidad.en("LISTADO.TXT"));
    printf("full listing, 12000 spans (%ju bytes): best %.1f ms, mean %.1f ms (aim < 2000 ms)\n", bytes,
           completo.mejor, completo.suma / 3);
    const banco_tiempos_t reducido = banco_mide(3, [&] { lista(CIERTO); });
    printf("reduced listing, 12000 spans: best %.1f ms, mean %.1f ms (aim < 1500 ms)\n", reducido.mejor,
           reducido.suma / 3);

    int leidos = 0;
    const banco_tiempos_t lectura = banco_mide(3, [&] {
        if (favl_abre_fichero(OBRA) != 1) std::abort();
        // Reset on each pass, so the printed count is that of the last pass and not the sum of
        // three.
        leidos = 0;
        for (int g = 0; g < GRUPOS; g++)
            for (int f = 1; f <= PORTICOS; f++)
                for (int v = 1; v <= VANOS; v++) {
                    etv_tramo_t e{};
                    leidos += favl_lee_vano((int16_t)v, (int16_t)f, (int16_t)g, &e, v == VANOS, NULL);
                }
        favl_cierra_fichero();
    });
    printf("ARMVIGAS.DAT, %d spans read: best %.1f ms, mean %.1f ms (aim < 500 ms)\n", leidos, lectura.mejor,
           lectura.suma / 3);

    const char *tipos[ILJA_SECCIONES];
    for (int16_t i = 0; i < ILJA_SECCIONES; i++) tipos[i] = ilja_tipos_seccion(i);
    // The section types were gathered outside the timing. What is timed is opening the output and
    // the definition, and closing the definition; the 20 runs must match the divisor of the mean
    // printed below.
    const banco_tiempos_t apertura = banco_mide(20, [&] {
        vimpr_datos_t datos{};
        vimpr_salida_t *salida = vimpr_abre_salida("\\DEF.TXT", &datos);
        fdl_asigna_datos_impresion(&datos);
        if (!fdl_abre(salida, FALSO, "UNI", "LIS", ILJA_SECCIONES, tipos)) std::abort();
        fdl_cierra();
    });
    printf("definition of 68 entries opened: best %.3f ms, mean %.3f ms (aim < 5 ms)\n", apertura.mejor,
           apertura.suma / 20);
    unsetenv("SI_BASIC");
    return 0;
}
