// cgtests.cpp - the test plans (cgtests.h).
#define MODULO_FUENTE "cgtests (PLANOS)"
#include "cgtests.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cgcomun.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"

namespace {

// Turns existing plot files into numbered copies among the job's plots and lists them as one
// family. fuentes decides which files to take and answers a refused source with an empty vector,
// which leads to an empty family. cgtests_plano makes the copies before it writes the list,
// because the header needs the number that succeeded. sistema converts paths for the
// std::filesystem tests, while the listing and copy routines get the path unconverted.
std::string sistema(const std::string &ruta)
{
    char s[VELK_MAX_PATH] = "";
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return s;
}

BOOL extension_fpl(const std::string &r)
{
    // The size test comes first because size() - 4 would wrap on a shorter string and make substr
    // throw. A bare ".fpl" has exactly 4 characters, so it is not taken as a plot file and is
    // tried as a folder.
    return r.size() > 4 && cad_cadenas_iguales_may_o_min(r.substr(r.size() - 4).c_str(), ".fpl");
}

// The source's plot files, or none (said) when it is not one to take.
std::vector<std::string> fuentes(const char *origen, const char *dirBase, const char *nombreObra)
{
    std::vector<std::string> r;
    const std::string o = origen != NULL ? origen : "";
    // With an error code these tests return false instead of throwing, so a path that cannot be
    // examined counts as not found.
    std::error_code ec;
    const std::string s = o.empty() ? "" : sistema(o);
    if (extension_fpl(o)) {
        if (!s.empty() && std::filesystem::is_regular_file(s, ec)) r.push_back(o);
        else aviso_interno("El plano de pruebas no encuentra el fichero de dibujo %.200s", FALSO, o.c_str());
        return r;
    }
    if (s.empty() || !std::filesystem::is_directory(s, ec)) {
        aviso_interno("El plano de pruebas necesita un fichero de dibujo o una carpeta: %.200s", FALSO, o.c_str());
        return r;
    }
    char propia[VELK_MAX_PATH] = "";
    vplan_directorio_planos(dirBase, nombreObra, propia);
    const std::string sp = propia[0] != '\0' ? sistema(propia) : "";
    // equivalent compares the folders themselves, not their spelling, so a relative path or a link
    // to the job's folder is caught too. If that folder does not exist yet, the answer is false
    // and the listing goes on.
    if (!sp.empty() && std::filesystem::equivalent(s, sp, ec)) {
        aviso_interno("El plano de pruebas no puede tomar la carpeta de dibujos de la obra: %.200s", FALSO, o.c_str());
        return r;
    }
    vdir_lista_ficheros_t lista = {};
    vdir_lista_todo(o.c_str(), "FPL", &lista, NULL);
    // Trailing separators go so that the join below adds exactly one: "planos//" becomes "planos".
    // A root "/" becomes empty, and the join restores it.
    std::string dir = o;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    for (int32_t i = 0; i < lista.numero; i++) {
        const std::string f = dir + "/" + lista.lista[i];
        // A sub-folder whose own name ends in .fpl can match the extension, and is dropped here.
        if (std::filesystem::is_regular_file(sistema(f), ec)) r.push_back(f);
    }
    vdir_libera_lista(&lista);
    if (r.empty()) aviso_interno("La carpeta %.200s no tiene ficheros de dibujo", FALSO, o.c_str());
    return r;
}

}   // namespace

int32_t cgtests_plano(const char *origen, const char *dirBase, const char *nombreObra, int32_t numPlano,
                      FILE *fichero, const pl_tests_t *datosPlano, const cajetin_plano_t *cajetin,
                      const det_detalles_t *detalles)
{
    if (fichero == NULL) {
        ERROR_INTERNO();
        return -1;
    }
    // Missing options, 0 or a negative scale fall back to 1, so the copy never receives a zero
    // divisor.
    const double divisor = datosPlano != NULL && datosPlano->divEscala > 0 ? (double)datosPlano->divEscala : 1.;
    struct copia_t {
        std::string base;
    };
    std::vector<copia_t> copias;
    const std::vector<std::string> f = fuentes(origen, dirBase, nombreObra);
    vplan_crea_directorios_planos(dirBase, nombreObra);
    for (size_t i = 0; i < f.size(); i++) {
        char base[16];
        // The number is the source's index, not the count of copies: if the second of three files
        // fails, plan 4 holds TST04000 and TST04002, and the family is written with 2 entries.
        if (!cgcomun_nombre(base, sizeof base, numPlano, "TST%02d%03d", (int)numPlano, (int)i)) break;
        char ruta[VELK_MAX_PATH] = "";
        vplan_nombre_fichero_plano(dirBase, nombreObra, base, ruta);
        if (ruta[0] == '\0' || !vplan_copia_plano_reducido(f[i].c_str(), ruta, divisor))
            continue;   // the copy has said what it could not read, naming the file
        copias.push_back({base});
    }
    BOOL ok = tpl_graba_familia(fichero, (int32_t)copias.size(), cajetin, NULL, NULL);
    BOOL primero = CIERTO;
    const std::string titulo = cad_formato_texto("Test %d", (int)numPlano);
    for (const copia_t &c : copias) {
        // One drawing plus the details due at this entry, counted before det_graba_detalles
        // receives primero.
        const int32_t n = 1 + (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
        ok = tpl_graba_dibujo(fichero, 0, n, titulo.c_str(), FALSO) && ok;
        fputs("1\r\n", fichero);
        cgcomun_sin_datos(fichero);
        cgcomun_graba_contorno(dirBase, nombreObra, c.base.c_str(), fichero, CGCOMUN_CONTORNO_POLIGONO, 666);
        tpl_graba_linea(fichero, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
        cgcomun_graba_ruta(dirBase, nombreObra, c.base.c_str(), fichero, NULL);
        fputs("0\r\n", fichero);
        if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
    }
    return ok ? (int32_t)copias.size() : -1;
}
