"""The references of the manual, cited by key."""

REFERENCES = {
    "hetenyi1946": "Hetényi, M. (1946). <i>Beams on Elastic Foundation: Theory with Applications in the "
                   "Fields of Civil and Mechanical Engineering</i>. University of Michigan Press, Ann Arbor.",
    "matlock1960": "Matlock, H. and Reese, L. C. (1960). Generalized solutions for laterally loaded piles. "
                   "<i>Journal of the Soil Mechanics and Foundations Division</i>, ASCE, 86(SM5), 63–91.",
    "reese2001": "Reese, L. C. and Van Impe, W. F. (2001). <i>Single Piles and Pile Groups Under Lateral "
                 "Loading</i>. A. A. Balkema, Rotterdam (the nondimensional method of Matlock and Reese with its "
                 "coefficients).",
    "richardson1911": "Richardson, L. F. (1911). The approximate arithmetical solution by finite differences of "
                      "physical problems involving differential equations. <i>Philosophical Transactions of the "
                      "Royal Society A</i>, 210, 307–357.",
    "matlock1970": "Matlock, H. (1970). Correlations for design of laterally loaded piles in soft clay. "
                   "<i>Proceedings of the 2nd Offshore Technology Conference</i>, Houston, OTC 1204, 577–594.",
    "reese1975": "Reese, L. C., Cox, W. R. and Koop, F. D. (1975). Field testing and analysis of laterally "
                 "loaded piles in stiff clay. <i>Proceedings of the 7th Offshore Technology Conference</i>, "
                 "Houston, OTC 2312, 671–690.",
    "welch1972": "Welch, R. C. and Reese, L. C. (1972). <i>Laterally Loaded Behavior of Drilled Shafts</i>. "
                 "Research Report 3-5-65-89, Center for Highway Research, The University of Texas at Austin.",
    "reese1974": "Reese, L. C., Cox, W. R. and Koop, F. D. (1974). Analysis of laterally loaded piles in sand. "
                 "<i>Proceedings of the 6th Offshore Technology Conference</i>, Houston, OTC 2080, 473–483.",
    "api2000": "American Petroleum Institute (2000). <i>Recommended Practice for Planning, Designing and "
               "Constructing Fixed Offshore Platforms — Working Stress Design</i>, API RP 2A-WSD, 21st edition, "
               "section 6.8 (soil reaction for laterally loaded piles).",
    "reese1997": "Reese, L. C. (1997). Analysis of laterally loaded piles in weak rock. <i>Journal of "
                 "Geotechnical and Geoenvironmental Engineering</i>, ASCE, 123(11), 1010–1017.",
    "georgiadis1983": "Georgiadis, M. (1983). Development of p-y curves for layered soils. <i>Proceedings of the "
                      "Conference on Geotechnical Practice in Offshore Engineering</i>, ASCE, Austin, Texas, 536–545.",
    "aci318": "American Concrete Institute (2019). <i>Building Code Requirements for Structural Concrete "
              "(ACI 318-19) and Commentary</i>: 22.2 (assumptions of the nominal strength, the equivalent "
              "rectangular stress block), 19.2.3 (modulus of rupture), 19.2.2 (modulus of elasticity).",
    "pci2010": "Precast/Prestressed Concrete Institute (2010). <i>PCI Design Handbook: Precast and Prestressed "
               "Concrete</i>, 7th edition, Chicago: the power formula of the stress-strain curve of 270 ksi "
               "low-relaxation strand.",
    "aashto2017": "AASHTO (2017). <i>LRFD Bridge Design Specifications</i>, 8th edition, American Association "
                  "of State Highway and Transportation Officials, Washington DC: 3.4.1 (load factors and "
                  "combinations).",
    "timoshenko1961": "Timoshenko, S. P. and Gere, J. M. (1961). <i>Theory of Elastic Stability</i>, 2nd "
                      "edition. McGraw-Hill, New York (2.10, buckling of bars on elastic foundations).",
    "rollins2005": "Rollins, K. M., Gerber, T. M., Lane, J. D. and Ashford, S. A. (2005). Lateral resistance of "
                   "a full-scale pile group in liquefied sand. <i>Journal of Geotechnical and Geoenvironmental "
                   "Engineering</i>, ASCE, 131(1), 115–125.",
    "reese1978": "Reese, L. C. and Nyman, K. J. (1978). <i>Field Load Tests of Instrumented Drilled Shafts at "
                 "Islamorada, Florida</i>. Report to Girdler Foundation and Exploration Corporation, Bureau of "
                 "Engineering Research, The University of Texas at Austin.",
    "terzaghi1955": "Terzaghi, K. (1955). Evaluation of coefficients of subgrade reaction. <i>Géotechnique</i>, "
                    "5(4), 297–326.",
}
