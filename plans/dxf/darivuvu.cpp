// darivuvu.cpp - the block library's drawings converted into details (see darivuvu.h).
#define MODULO_FUENTE "darivuvu"
#include "darivuvu.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dxffpl.h"
#include "funcdib.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"

namespace {

// The lines of a text file, ends dropped, each cut to 2047 characters.
BOOL lee_lineas(const char *ruta, std::vector<std::string> *lineas)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return FALSO;
    std::string l;
    int c;
    BOOL pendiente = FALSO;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\n' || c == '\r') {
            if (c == '\r') {
                const int d = fgetc(f);
                if (d != '\n' && d != EOF) ungetc(d, f);
            }
            lineas->push_back(l);
            l.clear();
            pendiente = FALSO;
        } else {
            if (l.size() < 2047) l += (char)c;
            pendiente = CIERTO;
        }
    }
    if (pendiente) lineas->push_back(l);
    fclose(f);
    return CIERTO;
}

// A count or a scale at the start of a line (blanks, tabs and commas before
// it); the rest after it.
BOOL numero_de(const std::string &l, long *n, const char **resto)
{
    const char *p = l.c_str();
    while (*p == ' ' || *p == '\t' || *p == ',') p++;
    if (*p < '0' || *p > '9') return FALSO;
    errno = 0;
    char *fin = NULL;
    *n = strtol(p, &fin, 10);
    if (errno != 0 || *n > 65535) return FALSO;
    if (resto != NULL) *resto = fin;
    return CIERTO;
}

void rechaza(const char *ruta, size_t linea)
{
    aviso_interno("La lista de escalas %s no se puede leer en la l\xA1nea %d: no se usa", FALSO, ruta, (int)linea);
}

std::string nombre_base(const char *ruta)
{
    std::string r = ruta != NULL ? ruta : "";
    const size_t b = r.find_last_of("/\\");
    if (b != std::string::npos) r = r.substr(b + 1);
    const size_t p = r.find('.');
    return p != std::string::npos ? r.substr(0, p) : r;
}

BOOL elige_por_color(dxffpl_color_t *colores, uint16_t n)
{
    for (uint16_t i = 0; i < n; i++) colores[i].pluma = bloc_pluma_color(colores[i].color);
    return CIERTO;
}

}   // namespace

BOOL bloc_lee_escalas(const char *ruta, bloc_escalas_t *lista)
{
    *lista = bloc_escalas_t();
    std::vector<std::string> l;
    if (!lee_lineas(ruta, &l)) return FALSO;
    size_t i = 0;
    long numDirs = 0;
    if (i >= l.size() || !numero_de(l[i], &numDirs, NULL) || (size_t)numDirs * 2 > l.size() - i - 1) {
        rechaza(ruta, i + 1);
        return FALSO;
    }
    i++;
    std::vector<bloc_descripcion_t> dirs;
    for (long k = 0; k < numDirs; k++, i += 2) dirs.push_back({cad_duplica(l[i].c_str()), cad_duplica(l[i + 1].c_str())});
    long numEscalas = 0;
    const BOOL conEscalas = i < l.size();
    if (conEscalas && (!numero_de(l[i], &numEscalas, NULL) || (size_t)numEscalas > l.size() - i - 1)) {
        rechaza(ruta, i + 1);
        for (bloc_descripcion_t &d : dirs) {
            cad_libera(d.directorio);
            cad_libera(d.descripcion);
        }
        return FALSO;
    }
    i++;
    std::vector<bloc_escala_t> esc;
    for (long k = 0; k < numEscalas; k++, i++) {
        long e = 0;
        const char *resto = NULL;
        if (!numero_de(l[i], &e, &resto) || e <= 0 || e > INT16_MAX) continue;   // a scale of 0: ignored
        while (*resto == ' ' || *resto == '\t' || *resto == ',') resto++;
        std::string nombre = resto;
        while (!nombre.empty() && (nombre.back() == ' ' || nombre.back() == '\t')) nombre.pop_back();
        if (nombre.empty()) continue;
        esc.push_back({(int16_t)e, cad_duplica(nombre.c_str())});
    }
    lista->numDirs = (int32_t)dirs.size();
    if (!dirs.empty()) {
        lista->descrDir = (bloc_descripcion_t *)calloc(dirs.size(), sizeof(bloc_descripcion_t));
        memcpy(lista->descrDir, dirs.data(), dirs.size() * sizeof(bloc_descripcion_t));
    }
    lista->numEscalas = (int32_t)esc.size();
    if (!esc.empty()) {
        lista->escDxf = (bloc_escala_t *)calloc(esc.size(), sizeof(bloc_escala_t));
        memcpy(lista->escDxf, esc.data(), esc.size() * sizeof(bloc_escala_t));
    }
    return CIERTO;
}

void bloc_libera_escalas(bloc_escalas_t *lista)
{
    for (int32_t i = 0; i < lista->numDirs; i++) {
        cad_libera(lista->descrDir[i].directorio);
        cad_libera(lista->descrDir[i].descripcion);
    }
    for (int32_t i = 0; i < lista->numEscalas; i++) cad_libera(lista->escDxf[i].fichero);
    free(lista->descrDir);
    free(lista->escDxf);
    *lista = bloc_escalas_t();
}

BYTE bloc_pluma_color(int16_t color)
{
    switch (color) {
    case 0:
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5:
    case 6: return 3;
    case 7: return 4;
    default: return 1;
    }
}

int32_t bloc_escala_lista(const char *dxf, int32_t numEscalas, const bloc_escala_t *escDxf)
{
    const std::string base = nombre_base(dxf);
    for (int32_t i = 0; i < numEscalas; i++)
        if (escDxf[i].escala > 0 && cad_cadenas_compara(escDxf[i].fichero, base.c_str()) == 0) return escDxf[i].escala;
    if (getenv("ENPRUEBA") != NULL) aviso_interno("No se encuentra la escala del fichero '%s'", FALSO, base.c_str());
    return BLOC_ESCALA_DEFECTO;
}

int16_t bloc_convierte_dxf(const char *dxf, const char *fpl, int32_t numEscalas, const bloc_escala_t *escDxf)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(dxf, sistema, sizeof sistema);
    std::vector<char> buffer(8192);
    struct abierto_t {
        FILE *f;
        ~abierto_t()
        {
            if (f != NULL) fclose(f);
            dxffpl_libera();
        }
    } abierto{fopen(sistema, "rb")};
    FILE *f = abierto.f;
    if (f == NULL) {
        aviso_interno("No se puede abrir el dibujo %s", FALSO, dxf);
        return 7;
    }
    setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    fdib_inicia();
    dxffpl_inicia_lectura(f, dxf);
    dxffpl_color_t *colores = NULL;
    uint16_t numColores = 0;
    char capa[] = BLOC_CAPA_DESCRIPCION;
    char *descripcion = capa;
    int32_t escala = 0;
    int16_t error = dxffpl_analiza(NULL, f, &colores, &numColores, NULL, NULL, &descripcion, &escala);
    vplan_salida_t *salida = NULL;
    if (error == 0) {
        if (escala <= 0) escala = bloc_escala_lista(dxf, numEscalas, escDxf);
        for (uint16_t i = 0; i < numColores; i++) {
            const int16_t c = colores[i].color;
            if (getenv("ENPRUEBA") != NULL && (c < 0 || c > 7))
                aviso_interno("Color no esperado en %s: color %hd", FALSO, dxf, c);
        }
        elige_por_color(colores, numColores);
        if (!dxffpl_comprueba_colores(colores, numColores)) error = 8;
    }
    if (error == 0) {
        salida = vplan_crea_salida_fpl(fpl);
        if (salida == NULL) {
            aviso_interno("No se puede crear el plano %s", FALSO, fpl);
            error = 7;
        }
    }
    if (error == 0) {
        fdib_reinicia_num_entidades();
        const char *defecto = msg_texto(MSG_CATALOGO_ENTORNO, 188);
        std::string d = descripcion != NULL ? descripcion : defecto != NULL ? defecto : "";
        if (d.size() > 50) d = d.substr(0, 47) + "...";
        d.resize(50, ' ');
        vplan_graba_descripcion(salida, d.c_str());
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        fdib_limites(&x0, &y0, &x1, &y1);
        fdib_inicia();
        fdib_pon_limites(x0, y0, x1, y1);
        fdib_pon_escala(1.0 / escala);
        fdib_pon_dibujar(1);
        dxffpl_define_capas(salida);
        rewind(f);
        dxffpl_inicia_lectura(f, dxf);
        error = dxffpl_lee_entidades(salida, f, FALSO, CIERTO);
    }
    fclose(f);
    abierto.f = NULL;
    dxffpl_libera();
    if (salida != NULL) {
        const int32_t n = fdib_num_entidades();
        vplan_cierra_salida(salida);
        if (error == 0 && n == 0) {
            aviso_interno("#740#", CIERTO, dxf);
            error = 9;
        }
        if (error != 0) {
            vdir_ruta_sistema(fpl, sistema, sizeof sistema);
            remove(sistema);
        }
    }
    if (descripcion != NULL && descripcion != capa) cad_libera(descripcion);
    return error;
}
